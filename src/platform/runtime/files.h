#pragma once

#include "platform/runtime/work.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Files by address. "app:/" is the application's read-only folder, "app-storage:/" its storage, and "documents:/" a
/// private place for temporaries on the storage's volume. Bytes are std::strings.
/// What happens to one file happens in call order, and a whole-file write is all or nothing and can be read by its user
/// alone. Missing folders are made.
namespace korvana::runtime {

/// Throws std::invalid_argument for an unknown scheme and for an address that climbs out of its folder.
std::filesystem::path resolve(std::string_view address);

/// Where `file` lies in `folder`, as their paths alone say, or nothing when it lies elsewhere. A trailing separator on
/// `folder` changes nothing.
std::optional<std::filesystem::path> pathWithin(const std::filesystem::path& file, const std::filesystem::path& folder);

/// Whether there is a file or a folder. Never throws.
bool exists(std::string_view address);

/// The free bytes on the storage's volume.
double spaceAvailable();

/// Whether a file operation failed because the volume had no room left for it.
bool isForWantOfRoom(const std::exception& error);

/// Reads a whole file, on any thread. Throws std::runtime_error.
std::string readPath(const std::filesystem::path& path);

/// Whether a write waits for the disk, its file's name in the folder included, so that it outlasts a power cut. That
/// takes many milliseconds.
enum class Flush { No, Yes };

// These three work at once and throw std::exception.
std::string readFile(std::string_view address);
void writeFile(std::string_view address, std::string_view bytes, Flush flush = Flush::Yes);
void appendToFile(std::string_view address, std::string_view bytes);

/// Whether backup programs are asked to pass a file over.
enum class Backup { Included, Excluded };
void excludeFromBackup(std::string_view address);

// These three are carried through although their owner ends.
void writeFileAsync(const Owner& owner, std::string_view address, std::string bytes, Outcome outcome = {},
                    Backup backup = Backup::Included);
/// Moves a file or a folder, replacing whatever is at `to` as a whole.
void moveAsync(const Owner& owner, std::string_view from, std::string_view to, Outcome outcome = {});
/// Deletes a file or a folder with all in it. It is gone from its address when the call returns, unless earlier work
/// on that same address is still under way. Nothing is reported.
void deleteAsync(std::string_view address);

/// Another process holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An advisory lock on a folder for as long as this lives, which no other process gets meanwhile. The system lets it
/// go when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder when it is missing, and nothing in it. Throws FolderInUse, or std::system_error when the
    /// folder cannot be had.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

} // namespace korvana::runtime
