#include "tools/bake/stamp.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>

#ifndef KORVANA_SOUND_FONT
#error "KORVANA_SOUND_FONT names the sound font that the studio loads"
#endif

namespace korvana::bake {
namespace fs = std::filesystem;
namespace {

/// A file as the system describes it: what a reinstall or a rebuild changes, without reading a hundred megabytes.
std::string statusOf(const Path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return fmt::format("{} missing\n", file.string());
    return fmt::format("{} {} {} {}.{:09}\n", file.string(), status.st_ino, status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec);
}

/// The baker's program and every library that it has loaded: a rebuild or an upgrade of any may change what it makes.
std::string programStatus() {
    std::set<Path> files;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (const auto start = line.find(" /"); start != line.npos)
            files.insert(line.substr(start + 1));
    std::string status;
    for (const Path& file : files)
        status += statusOf(file);
    return status;
}

/// All that lies below `folder`, folders too or files alone, in the order of their paths.
std::vector<Path> sortedBelow(const Path& folder, bool filesAlone) {
    std::vector<Path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!filesAlone || entry.is_regular_file())
            found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

/// Every file of the content folder, by its bytes: a recipe may read any of them.
std::string contentDigest(const Path& content) {
    std::string listing;
    for (const Path& file : sortedBelow(content, true))
        listing += fmt::format("{} {}\n", file.lexically_relative(content).string(), digest(readFile(file)));
    return listing;
}

/// The installed packages that a bake reads: the illustration sets and the faces of typefaces.json.
std::string packageStatus(const Path& content, const Path& packages) {
    std::vector<Path> files;
    if (fs::is_directory(packages / "@iconify-json"))
        files = sortedBelow(packages / "@iconify-json", true);
    try {
        const nlohmann::json typefaces = nlohmann::json::parse(readFile(content / "typefaces.json"));
        for (const auto& face : typefaces.at("faces"))
            files.push_back(packages / face.get<std::string>());
    } catch (const std::exception&) {
        // The bake itself names a broken table.
    }
    std::string status;
    for (const Path& file : files)
        status += statusOf(file);
    return status;
}

} // namespace

Stamp::Stamp(const BakeOptions& options, const core::ResolutionVO& resolution)
    : file_(options.output / ".stamps" / std::string(resolution.identifier)) {
    static const std::string program = programStatus();
    inputs_ = digest(fmt::format("{}\n{}\n{}\n{}{}{}{}", resolution.identifier, fmt::join(options.only, " "),
                                 fs::absolute(options.content).string(), program, statusOf(KORVANA_SOUND_FONT),
                                 packageStatus(options.content, fs::absolute(options.artPackages)),
                                 contentDigest(options.content)));
}

bool Stamp::holds() const {
    std::ifstream in(file_);
    std::string inputs, listing;
    if (!(in >> inputs >> listing) || inputs != inputs_)
        return false;
    std::vector<Path> outputs;
    for (std::string line; std::getline(in >> std::ws, line);)
        outputs.emplace_back(line);
    return listingOf(outputs) == listing;
}

void Stamp::clear() const {
    fs::remove(file_);
}

void Stamp::add(const Path& output) {
    const std::lock_guard lock(guard_);
    outputs_.push_back(output);
}

void Stamp::write() const {
    std::vector<Path> outputs = outputs_;
    std::ranges::sort(outputs);
    std::string text = inputs_ + " " + listingOf(outputs) + "\n";
    for (const Path& output : outputs)
        text += output.string() + "\n";
    fs::create_directories(file_.parent_path());
    writeFile(file_, text);
}

/// Each output as it is now; a folder with all that lies in it.
std::string Stamp::listingOf(const std::vector<Path>& outputs) const {
    std::string listing;
    for (const Path& output : outputs) {
        listing += statusOf(output);
        if (!fs::is_directory(output))
            continue;
        for (const Path& entry : sortedBelow(output, false))
            listing += statusOf(entry);
    }
    return digest(listing);
}

} // namespace korvana::bake
