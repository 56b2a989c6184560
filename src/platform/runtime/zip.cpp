#include "platform/runtime/zip.h"

#include "platform/runtime/digest.h"
#include "platform/runtime/files.h"
#include "platform/runtime/internal/state.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace korvana::runtime {
namespace {

namespace fs = std::filesystem;

/// The first line of a list that carries digests. A list without it is of the release before, with sizes alone.
constexpr std::string_view listHeader = "files 2";
/// The digits of a file's digest.
constexpr std::size_t digestDigits = 32;

/// Throws std::runtime_error when the file cannot be read to its end.
std::string digestOfFile(const fs::path& path) {
    std::ifstream source(path, std::ios::binary);
    Digest digest;
    std::vector<char> buffer(256 * 1024);
    while (source) {
        source.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        digest.add({buffer.data(), static_cast<std::size_t>(source.gcount())});
    }
    if (!source.eof())
        throw std::runtime_error(path.string() + " cannot be read");
    return digest.hex();
}

/// When a file's content or state last changed, in nanoseconds, or 0 when that cannot be known. A program can set a
/// file's modification time back; this one only moves on.
std::int64_t stampOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return 0;
    return std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
}

/// One file as the list has it. The release before wrote sizes alone.
struct Listed {
    std::uintmax_t size = 0;
    std::int64_t stamp = 0;
    std::optional<std::string> digest;
    std::string name;
};

std::string textOf(const std::vector<Listed>& files) {
    std::string list = std::string(listHeader) + '\n';
    for (const Listed& file : files)
        list += std::to_string(file.size) + ' ' + std::to_string(file.stamp) + ' ' + file.digest.value_or("") + ' ' +
                file.name + '\n';
    return list;
}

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
        std::vector<Listed> files;
        for (const Entry& entry : entries) {
            const fs::path path = folder / entry.name;
            fs::create_directories(path.parent_path());
            if (entry.name.ends_with('/'))
                continue;
            std::string digest = extract(entry, path);
            files.push_back({entry.size, stampOf(path), std::move(digest), entry.name});
        }
        writeList(folder / unpackedList, textOf(files));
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

    /// Returns the digest of what it wrote.
    std::string extract(const Entry& entry, const fs::path& path) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source(zip_fopen_index(archive_.get(), entry.index, 0),
                                                                        &zip_fclose);
        if (!source)
            throw std::runtime_error(entry.name + ": " + zip_strerror(archive_.get()));
        std::ofstream target(path, std::ios::binary);
        Digest digest;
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
            digest.add({buffer_.data(), static_cast<std::size_t>(count)});
            job_.reportProgress(done_ += static_cast<double>(count), total_);
        }
        target.close();
        throwIfFailed(target, entry);
        return digest.hex();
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

/// The next word of a line, taken off it, or nothing.
std::optional<std::string_view> takeWord(std::string_view& line) {
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string_view::npos || space + 1 == line.size())
        return std::nullopt;
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space + 1);
    return word;
}

template <class Number>
bool takeNumber(std::string_view& line, Number& number) {
    const std::optional<std::string_view> word = takeWord(line);
    if (!word)
        return false;
    const auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), number);
    return error == std::errc() && end == word->data() + word->size();
}

std::optional<Listed> parseLine(std::string_view line, bool withDigest) {
    Listed file;
    if (!takeNumber(line, file.size) || (withDigest && !takeNumber(line, file.stamp)))
        return std::nullopt;
    if (withDigest) {
        const std::optional<std::string_view> digest = takeWord(line);
        if (!digest || digest->size() != digestDigits ||
            digest->find_first_not_of("0123456789abcdef") != std::string_view::npos)
            return std::nullopt;
        file.digest = std::string(*digest);
    }
    file.name = line;
    if (!staysInside(file.name))
        return std::nullopt;
    return file;
}

struct List {
    std::vector<Listed> files;
    bool withDigests = false;
};

/// Nothing for a list that is damaged.
std::optional<List> parseList(const std::string& list) {
    std::istringstream lines(list);
    std::string line;
    const bool withDigests = std::getline(lines, line) && line == listHeader;
    if (!withDigests)
        lines = std::istringstream(list);
    List parsed{.withDigests = withDigests};
    while (std::getline(lines, line)) {
        std::optional<Listed> file = parseLine(line, withDigests);
        if (!file)
            return std::nullopt;
        parsed.files.push_back(std::move(*file));
    }
    return parsed;
}

/// Files from this size on are read again only when their stamp has moved since they were listed.
constexpr std::uintmax_t largeFile = 64 * 1024;

/// Looks at one listed file. For its contents, the file is read unless it is large and its stamp is the listed one and
/// older than the list: a write in the same tick as the list could leave the stamp as it was. A stamp that moved while
/// the digest still agrees is brought up to date in `file`.
std::optional<std::string> damageOf(const fs::path& folder, Listed& file, Scrutiny scrutiny, std::int64_t listStamp) {
    const fs::path path = folder / file.name;
    std::error_code error;
    // Fails for a folder in the file's place too.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return file.name + " is missing";
    if (size != file.size)
        return file.name + " holds " + std::to_string(size) + " of its " + std::to_string(file.size) + " bytes";
    if (!file.digest || scrutiny == Scrutiny::Sizes)
        return std::nullopt;
    const std::int64_t stamp = stampOf(path);
    if (size >= largeFile && stamp != 0 && stamp == file.stamp && stamp < listStamp)
        return std::nullopt;
    try {
        if (digestOfFile(path) != *file.digest)
            return file.name + " does not hold what was unpacked";
    } catch (const std::exception&) {
        return file.name + " cannot be read";
    }
    file.stamp = stamp;
    return std::nullopt;
}

/// Without waiting for the disk: a list that a power cut or a full disk keeps from being written only has its folder
/// read once more.
void writeListOf(std::string_view folder, const std::vector<Listed>& files) {
    try {
        writeFile(std::string(folder) + (folder.ends_with('/') ? "" : "/") + std::string(unpackedList), textOf(files),
                  Flush::No);
    } catch (const std::exception&) {
    }
}

/// Checks a folder that an earlier release unpacked as a whole, and lists it as it stands: every file must read to its
/// end and hold something, and `check` must find it whole.
std::optional<std::string> checkWhole(std::string_view address, const fs::path& folder, const WholeCheck& check) {
    if (check)
        if (std::optional<std::string> damage = check(folder))
            return damage;
    std::vector<Listed> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // As the asset stores do, and the list too.
        if (entry.is_directory() || entry.path().filename().string().starts_with('.'))
            continue;
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (name.find('\n') != std::string::npos)
            return name + " cannot be listed";
        std::error_code error;
        const std::uintmax_t size = entry.file_size(error);
        if (error || size == 0)
            return name + " is empty";
        try {
            const std::int64_t stamp = stampOf(entry.path());
            files.push_back({size, stamp, digestOfFile(entry.path()), name});
        } catch (const std::exception&) {
            return name + " cannot be read";
        }
    }
    std::ranges::sort(files, {}, &Listed::name);
    writeListOf(address, files);
    return std::nullopt;
}

} // namespace

std::optional<std::string> findUnpackingDamage(std::string_view folder, Scrutiny scrutiny, const WholeCheck& check) {
    try {
        const fs::path path = resolve(folder);
        std::error_code error;
        if (!fs::exists(path / unpackedList, error) && !error)
            return scrutiny == Scrutiny::Contents ? checkWhole(folder, path, check) : std::nullopt;
        std::string list;
        try {
            list = readPath(path / unpackedList);
        } catch (const std::exception&) {
            return "the list of its files cannot be read";
        }
        std::optional<List> parsed = parseList(list);
        if (!parsed)
            return "the list of its files is damaged";
        const std::int64_t listStamp = stampOf(path / unpackedList);
        bool moved = false;
        for (Listed& file : parsed->files) {
            const std::int64_t stamp = file.stamp;
            if (std::optional<std::string> damage = damageOf(path, file, scrutiny, listStamp))
                return damage;
            // A file as new as the list is listed again, so that its stamp can be trusted from then on.
            moved = moved || file.stamp != stamp || file.stamp >= listStamp;
        }
        if (scrutiny == Scrutiny::Sizes)
            return std::nullopt;
        if (!parsed->withDigests)
            return checkWhole(folder, path, check);
        if (moved)
            writeListOf(folder, parsed->files);
        return std::nullopt;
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
