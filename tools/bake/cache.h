#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace korvana::bake {

using Path = std::filesystem::path;

/// The bytes of a file. Throws, with the file's name, when it cannot be read.
std::string readFile(const Path& file);

/// Replaces a file in one step, making its folder first.
void writeFile(const Path& file, std::string_view bytes);

/// A short name for some content: 24 hexadecimal digits.
std::string digest(std::string_view content);

/// Keeps every baked thing under the digest of what it was made from. Entries appear whole or not at all and never
/// change, so any number of threads and bakers may share one folder.
class Cache {
public:
    explicit Cache(const Path& root);

    const Path& root() const { return root_; }
    Path pathOf(const std::string& key) const;
    bool holds(const std::string& key) const;

    /// The entry's path. When it is missing, `make` first writes it, as a file or a folder, at the path it is given.
    Path fetch(const std::string& key, const std::function<void(const Path&)>& make);

private:
    std::mutex& lockOf(const std::string& key);

    Path root_;
    std::mutex locksGuard_;
    std::map<std::string, std::mutex> locks_;
};

} // namespace korvana::bake
