#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>

namespace korvana::runtime {

/// The folders behind the addresses, and which files have work waiting on the Files lane.
class Storage {
public:
    /// Throws std::runtime_error when the data folder cannot be written.
    Storage(const std::filesystem::path& applicationFolder, const std::filesystem::path& dataFolder);

    std::filesystem::path resolve(std::string_view address) const;
    /// Like `resolve`, but throws for the application's folder and for a whole scheme.
    std::filesystem::path resolveWritable(std::string_view address) const;

    /// An unused path on the storage's volume. What a crash leaves there is cleared at the next start.
    std::filesystem::path scratchPath();

    /// Throws as a full volume does, when it is taken for one, and there are bytes to write to `path`.
    void checkRoom(const std::filesystem::path& path, std::size_t bytes) const;
    /// Safe from any thread.
    std::atomic<bool> full = false;

    void claim(const std::filesystem::path& path);
    void release(const std::filesystem::path& path);
    bool isClaimed(const std::filesystem::path& path);
    void waitUntilReleased(const std::filesystem::path& path);

private:
    std::filesystem::path application_;
    std::filesystem::path storage_;
    std::filesystem::path documents_;

    std::mutex mutex_;
    std::condition_variable released_;
    std::multiset<std::filesystem::path> claimed_;
    unsigned scratchCount_ = 0;
};

/// Whether a relative path stays below the folder that it starts from.
bool staysInside(const std::filesystem::path& relative);

} // namespace korvana::runtime
