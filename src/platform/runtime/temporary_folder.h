#pragma once

#include <filesystem>

namespace korvana::runtime {

/// A fresh folder that goes, with all in it, when this does. It needs no Runtime.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace korvana::runtime
