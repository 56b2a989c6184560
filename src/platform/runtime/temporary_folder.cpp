/*
 * Makes a folder of its own under the system's temporary path and removes it again on destruction.
 */
#include "platform/runtime/temporary_folder.h"

#include <cstdlib>

namespace korvana::runtime {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() writes the final name over the X's in place, so the pattern holds the real path
    // afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "korvana-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "No temporary folder could be made");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a folder that cannot be removed does not make the destructor throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace korvana::runtime
