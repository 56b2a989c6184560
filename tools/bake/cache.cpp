/*
 * Keeps baked results on disk under keys, and gives the baker its whole-file reading, writing and
 * content digests. Both writeFile() and Cache::fetch() first fill a scratch path beside the target
 * and then rename it into place, so a reader never meets a half-written result. Threads that share
 * a Cache wait for each other per key; separate processes meet only at the rename.
 */
#include "tools/bake/cache.h"

#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

namespace korvana::bake {
namespace fs = std::filesystem;
namespace {

// The process id and the counter keep scratch names apart between processes and threads. Staying
// in the target's folder keeps the later rename within one file system.
Path scratchBeside(const Path& path) {
    static std::atomic<int> count;
    fs::create_directories(path.parent_path());
    return fmt::format("{}.{}-{}.part", path.string(), getpid(), count++);
}

} // namespace

std::string readFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (error || !in.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    const Path scratch = scratchBeside(fs::absolute(file));
    std::ofstream out(scratch, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Buffered bytes may fail to reach the disk only on closing, so the stream is checked
    // afterwards.
    out.close();
    if (!out) {
        fs::remove(scratch);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(scratch, file);
}

std::string digest(std::string_view content) {
    [[maybe_unused]] static const int started = sodium_init();
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + 12, ""));
}

Cache::Cache(const Path& root) {
    fs::create_directories(root);
    root_ = fs::canonical(root);
}

Path Cache::pathOf(const std::string& key) const {
    return root_ / key.substr(0, 2) / key;
}

bool Cache::holds(const std::string& key) const {
    return fs::exists(pathOf(key));
}

Path Cache::fetch(const std::string& key, const std::function<void(const Path&)>& make) {
    const std::lock_guard lock(lockOf(key));
    const Path entry = pathOf(key);
    // Looked up under the lock, so a thread that waited finds the entry that the first one made.
    if (fs::exists(entry))
        return entry;
    const Path scratch = scratchBeside(entry);
    try {
        make(scratch);
        fs::rename(scratch, entry);
    } catch (...) {
        fs::remove_all(scratch);
        if (!fs::exists(entry)) // Another baker may have finished the same folder first.
            throw;
    }
    return entry;
}

// The map's nodes do not move, so the reference stays good after the guard is released and others
// insert.
std::mutex& Cache::lockOf(const std::string& key) {
    const std::lock_guard lock(locksGuard_);
    return locks_[key];
}

} // namespace korvana::bake
