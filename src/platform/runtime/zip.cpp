#include "platform/runtime/zip.h"

#include "platform/runtime/files.h"
#include "platform/runtime/internal/state.h"

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace korvana::runtime {
namespace {

namespace fs = std::filesystem;

struct Entry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

/// Unpacks one archive. Every entry is judged before the first is written.
class Unpacker {
public:
    Unpacker(const Storage& storage, const fs::path& file, Job& job)
        : storage_(storage), archive_(open(file), &zip_discard), job_(job) {}

    void unpackInto(const fs::path& folder) {
        const std::vector<Entry> entries = readEntries();
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (total_ > static_cast<double>(fs::space(folder).available))
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device),
                                    "There is no room for the archive's content");
        std::string list;
        for (const Entry& entry : entries) {
            const fs::path path = folder / entry.name;
            fs::create_directories(path.parent_path());
            if (entry.name.ends_with('/'))
                continue;
            extract(entry, path);
            list += std::to_string(entry.size) + ' ' + entry.name + '\n';
        }
        writeList(folder / unpackedList, list);
    }

private:
    static zip_t* open(const fs::path& file) {
        int code = 0;
        if (zip_t* const archive = zip_open(file.c_str(), ZIP_RDONLY, &code))
            return archive;
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }

    std::vector<Entry> readEntries() {
        std::vector<Entry> entries;
        const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive_.get(), 0));
        for (zip_uint64_t index = 0; index < count; ++index) {
            zip_stat_t stat;
            if (zip_stat_index(archive_.get(), index, 0, &stat) != 0)
                throw std::runtime_error(zip_strerror(archive_.get()));
            const std::string name = stat.name;
            if (name.empty() || !staysInside(name) || name.find_first_of("\\\n") != std::string::npos ||
                name == unpackedList || isLink(index))
                throw std::runtime_error("Unsafe entry " + name);
            entries.push_back({index, name, stat.size});
            total_ += static_cast<double>(stat.size);
        }
        if (entries.empty())
            throw std::runtime_error("The archive is empty");
        return entries;
    }

    bool isLink(zip_uint64_t index) const {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive_.get(), index, 0, &system, &attributes);
        return S_ISLNK(attributes >> 16);
    }

    void extract(const Entry& entry, const fs::path& path) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                        &zip_fclose);
        if (!source)
            throw std::runtime_error(entry.name + ": " + zip_strerror(archive_.get()));
        std::ofstream target(path, std::ios::binary);
        zip_uint64_t written = 0;
        // Reading to the very end is what checks the entry's checksum.
        while (const zip_int64_t count = zip_fread(source.get(), buffer_.data(), buffer_.size())) {
            if (count < 0)
                throw std::runtime_error(entry.name + ": " + zip_file_strerror(source.get()));
            if ((written += static_cast<zip_uint64_t>(count)) > entry.size)
                throw std::runtime_error(entry.name + " is larger than the archive says");
            if (job_.cancelled())
                throw std::runtime_error("Cancelled");
            storage_.checkRoom(path, static_cast<std::size_t>(count));
            target.write(buffer_.data(), count);
            throwIfFailed(target, entry);
            job_.reportProgress(done_ += static_cast<double>(count), total_);
        }
        target.close();
        throwIfFailed(target, entry);
    }

    void writeList(const fs::path& path, const std::string& list) const {
        storage_.checkRoom(path, list.size());
        std::ofstream target(path, std::ios::binary);
        target << list;
        target.close();
        throwIfFailed(target, {.name = path.filename().string()});
    }

    /// Says what the failed write said, so that a volume without room is told from other failures.
    static void throwIfFailed(const std::ofstream& target, const Entry& entry) {
        if (target)
            return;
        const std::string message = entry.name + " could not be written";
        if (const int code = errno)
            throw std::system_error(code, std::generic_category(), message);
        throw std::runtime_error(message);
    }

    const Storage& storage_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
    Job& job_;
    std::vector<char> buffer_ = std::vector<char>(256 * 1024);
    double done_ = 0;
    double total_ = 0;
};

/// One line of the list, or nothing for a line that is not one.
std::optional<std::pair<std::uintmax_t, std::string>> parseLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    std::uintmax_t size = 0;
    if (space == std::string_view::npos || space + 1 == line.size())
        return std::nullopt;
    const auto [end, error] = std::from_chars(line.data(), line.data() + space, size);
    if (error != std::errc() || end != line.data() + space)
        return std::nullopt;
    return std::pair(size, std::string(line.substr(space + 1)));
}

std::optional<std::string> damageBy(const fs::path& folder, const std::string& list) {
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        const auto file = parseLine(line);
        if (!file || !staysInside(file->second))
            return "the list of its files is damaged";
        std::error_code error;
        // Fails for a folder in the file's place too.
        const std::uintmax_t size = fs::file_size(folder / file->second, error);
        if (error)
            return file->second + " is missing";
        if (size != file->first)
            return file->second + " holds " + std::to_string(size) + " of its " + std::to_string(file->first) +
                   " bytes";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> findUnpackingDamage(std::string_view folder) {
    try {
        const fs::path path = resolve(folder);
        std::error_code error;
        if (!fs::exists(path / unpackedList, error) && !error)
            return std::nullopt;
        std::string list;
        try {
            list = readPath(path / unpackedList);
        } catch (const std::exception&) {
            return "the list of its files cannot be read";
        }
        return damageBy(path, list);
    } catch (const std::exception& error) {
        return error.what();
    }
}

void unzip(const Owner& owner, std::string_view archive, std::string_view folder, Outcome outcome, Progress progress) {
    auto run = [&storage = state().storage, archive = std::string(archive), folder = std::string(folder)](Job& job) {
        Unpacker(storage, storage.resolve(archive), job).unpackInto(storage.resolveWritable(folder));
    };
    attempt(owner, {.lane = Lane::Files, .run = std::move(run), .progress = std::move(progress)}, std::move(outcome));
}

} // namespace korvana::runtime
