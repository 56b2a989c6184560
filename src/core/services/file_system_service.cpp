/*
 * Turns the service's calls into calls of the platform runtime and keeps no state of its own.
 * Methods that take a file name put it under application storage first, while those that take an
 * address hand it on unchanged, so the two kinds of argument must not be mixed up. The plain reads
 * and writes finish before they return; the Async ones return at once and need an owner where a
 * callback may follow.
 */
#include "core/services/file_system_service.h"

namespace korvana::core {
namespace {

// "settings.txt" becomes "app-storage:/settings.txt". A full address would get the prefix a second
// time.
std::string inStorage(std::string_view fileName) {
    return "app-storage:/" + std::string(fileName);
}

} // namespace

bool FileSystemService::isFileExistsWith(std::string_view fileName) const {
    return runtime::exists(inStorage(fileName));
}

bool FileSystemService::isFileExistsAt(std::string_view address) const {
    return runtime::exists(address);
}

std::optional<std::string> FileSystemService::findUnpackingDamage(std::string_view folder, runtime::Scrutiny scrutiny,
                                                                  const runtime::WholeCheck& check) const {
    return runtime::findUnpackingDamage(folder, scrutiny, check);
}

std::string FileSystemService::loadWritableFile(std::string_view fileName) const {
    return runtime::readFile(inStorage(fileName));
}

void FileSystemService::saveWritableFileAsUTFBytes(std::string_view fileName, std::string_view text,
                                                   bool cleanExisting) const {
    // Saving "b" over a file that holds "a" leaves "b" when cleaning, and "ab" otherwise.
    if (cleanExisting)
        runtime::writeFile(inStorage(fileName), text);
    else
        runtime::appendToFile(inStorage(fileName), text);
}

void FileSystemService::saveWritableFileAsUTFBytesAsync(const Owner& owner, std::string_view fileName, std::string text,
                                                        std::function<void()> onSaved) const {
    runtime::writeFileAsync(owner, inStorage(fileName), std::move(text),
                            [onSaved = std::move(onSaved)](const auto& failure) {
                                // `onSaved` runs after a successful write only, so a caller must
                                // not rely on it to learn that the attempt is over. It may be
                                // empty, hence the second test.
                                if (!failure && onSaved)
                                    onSaved();
                            });
}

void FileSystemService::saveFileAsBytesAsync(const Owner& owner, std::string_view address, std::string bytes,
                                             runtime::Outcome outcome, bool preventBackup) const {
    // Unlike the text variant, this one hands `outcome` on, so the caller can hear of a failure
    // too.
    runtime::writeFileAsync(owner, address, std::move(bytes), std::move(outcome),
                            preventBackup ? runtime::Backup::Excluded : runtime::Backup::Included);
}

double FileSystemService::spaceAvailableOnWritableDirectory() const {
    return runtime::spaceAvailable();
}

void FileSystemService::deleteAsync(std::string_view address) const {
    runtime::deleteAsync(address);
}

void FileLogWriter::log(std::string_view data) {
    // The text is put together inside the `try` as well, so running out of memory there does not
    // reach the game either.
    try {
        // Every winning spin logs, and waiting for the disk would cost it a frame.
        runtime::writeFile(inStorage(LOG_FILE), std::string(data) + "\n\n", runtime::Flush::No);
    } catch (const std::exception&) {
        // There is nowhere left to report it.
    }
}

} // namespace korvana::core
