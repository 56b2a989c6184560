/*
 * Delivers files in two ways: install makes folders on disk match a list, and writeArchive packs
 * such a list into a zip. In both, Files maps a name in the delivery to the file that holds its
 * bytes. Both skip what is already up to date, install by comparing bytes and writeArchive by
 * comparing a digest kept in the archive's comment.
 */
#include "tools/bake/shipping.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>

namespace korvana::bake {
namespace fs = std::filesystem;
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// An archive's comment holds the digest of what went into it.
std::string stampOf(const Path& archive) {
    // A missing archive gives null, for which the deleter is not called. The comment is copied
    // before the archive that owns it is closed.
    const Zip zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
    return comment ? comment : "";
}

void pack(const Path& archive, const std::vector<std::string>& folders, const Files& files, const std::string& stamp) {
    fs::create_directories(archive.parent_path());
    Zip zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!zip)
        throw std::runtime_error("cannot be written");
    // Entries are dated in local time, so the same local date gives the same bytes in every time zone.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    const std::time_t time = std::mktime(&date);
    const auto settle = [&](zip_int64_t entry, zip_uint32_t mode) {
        if (entry < 0)
            throw std::runtime_error(zip_strerror(zip.get()));
        zip_file_set_mtime(zip.get(), entry, time, 0);
        // The upper 16 bits hold the Unix mode: 040755 marks a folder, 0100644 an ordinary file.
        zip_file_set_external_attributes(zip.get(), entry, 0, ZIP_OPSYS_UNIX, mode << 16);
        return entry;
    };
    for (const std::string& folder : folders)
        settle(zip_dir_add(zip.get(), folder.c_str(), 0), 040755);
    for (const auto& [name, source] : files) {
        // libzip reads the source during zip_close, so the file must stay in place until then.
        zip_source_t* bytes = zip_source_file(zip.get(), source.c_str(), 0, -1);
        const auto entry = settle(zip_file_add(zip.get(), name.c_str(), bytes, 0), 0100644);
        zip_set_file_compression(zip.get(), entry, ZIP_CM_STORE, 0); // Images and sounds are compressed already.
    }
    zip_set_archive_comment(zip.get(), stamp.data(), zip_uint16_t(stamp.size()));
    // After a failure the archive is still open, so its message can be read and the deleter frees
    // it.
    if (zip_close(zip.get()) != 0)
        throw std::runtime_error(zip_strerror(zip.get()));
    static_cast<void>(zip.release()); // Closing has freed it.
}

} // namespace

void install(const Path& root, const std::vector<std::string>& folders, const Files& files) {
    for (const std::string& folder : folders) {
        fs::create_directories(root / folder);
        // The folder's name must end in a slash, as it is joined directly to the file's name.
        // Entries not listed are deleted, subfolders with all their contents.
        for (const auto& present : fs::directory_iterator(root / folder))
            if (!files.contains(folder + present.path().filename().string()))
                fs::remove_all(present.path());
    }
    for (const auto& [name, source] : files) {
        const std::string bytes = readFile(source);
        // Files with the same bytes are left alone and keep their modification time.
        if (!fs::exists(root / name) || readFile(root / name) != bytes)
            writeFile(root / name, bytes);
    }
}

void writeArchive(const Path& archive, const std::vector<std::string>& folders, const Files& files, double megabytes) {
    std::string contents = fmt::format("{}", fmt::join(folders, " "));
    // The name of the source's parent folder stands for the content here, so it has to change
    // whenever the bytes do.
    for (const auto& [name, source] : files)
        contents += fmt::format(" {} {}", name, source.parent_path().filename().string());
    if (const std::string stamp = digest(contents); stampOf(archive) != stamp)
        pack(archive, folders, files, stamp);

    // Also checked when the old archive was kept. A size equal to the limit passes: 10485760 bytes
    // are exactly 10 MB.
    if (const double size = double(fs::file_size(archive)) / (1024 * 1024); size > megabytes) {
        fs::remove(archive);
        throw std::runtime_error(fmt::format("it takes {:.1f} MB, but delivery.json states {} MB", size, megabytes));
    }
}

} // namespace korvana::bake
