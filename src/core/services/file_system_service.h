#pragma once

#include "platform/runtime/files.h"
#include "platform/runtime/zip.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::core {

/// The one gate to the device's files: text files by name in application storage, and anything by address.
class FileSystemService {
public:
    virtual ~FileSystemService() = default;

    bool isFileExistsWith(std::string_view fileName) const;
    /// A file or a folder.
    bool isFileExistsAt(std::string_view address) const;
    /// What a folder that a download unpacked lacks of its files, by the list that the unpacking left in it; looked at
    /// for contents, a folder unpacked before such lists held digests is checked as a whole, by `check` too, once.
    std::optional<std::string> findUnpackingDamage(std::string_view folder, runtime::Scrutiny scrutiny,
                                                   const runtime::WholeCheck& check = {}) const;

    /// Throws when the file is missing or cannot be read.
    std::string loadWritableFile(std::string_view fileName) const;

    /// Replaces the content, all or nothing, or else appends to it. Throws when it cannot.
    void saveWritableFileAsUTFBytes(std::string_view fileName, std::string_view text, bool cleanExisting = true) const;

    /// The write is done although `owner` ends. A failure is not reported.
    void saveWritableFileAsUTFBytesAsync(const Owner& owner, std::string_view fileName, std::string text,
                                         std::function<void()> onSaved = {}) const;

    virtual void saveFileAsBytesAsync(const Owner& owner, std::string_view address, std::string bytes,
                                      runtime::Outcome outcome = {}, bool preventBackup = false) const;

    /// What an asset store takes to queue the folder. It need not exist.
    std::string getDirectory(std::string_view address) const { return std::string(address); }

    /// In bytes.
    virtual double spaceAvailableOnWritableDirectory() const;

    /// Deletes a file, or a folder with all in it. Nothing is reported.
    void deleteAsync(std::string_view address) const;
};

/// The diagnostic log file, which holds only its latest entry.
struct FileLogWriter {
    static constexpr auto LOG_FILE = "KORVANA_ZIRUZ_LOG";

    /// Never throws: a failed write is not tried again.
    static void log(std::string_view data);
};

} // namespace korvana::core
