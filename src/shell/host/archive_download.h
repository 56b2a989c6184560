#pragma once

#include "core/services/file_system_service.h"
#include "core/services/zip_files_manager.h"

namespace korvana::shell {

/// Brings one archive into its folder: transfer, save, unpack. The folder is replaced whole or not at all.
/// Make it with `make`, so that the receiver of its end may drop it.
class ArchiveDownload : public Owner {
public:
    struct End {
        enum class Kind { Installed, TransferOrSaveFailed, UnpackingFailed };
        Kind kind;
        /// Why the transfer or the save failed.
        std::string error;
        /// The save or the unpacking failed because the storage had no room left: not the network's fault.
        bool noRoom = false;
    };

    struct Order {
        std::string url;
        std::string folder;
        /// Not called while the application is inactive.
        std::function<void(double ratio)> onProgress;
        /// Called once, when nothing of the job is left but the folder.
        std::function<void(const End&)> onEnd;
    };

    /// Starts at once, and calls back in later turns.
    ArchiveDownload(const core::FileSystemService& files, Order order);

    /// The transfer fills 0 to 0.8 and the unpacking the rest.
    double ratio() const;

    /// Where the archive of a folder is saved: beside it.
    static std::string archiveOf(std::string_view folder);

private:
    void save(std::string bytes);
    void unpack();
    void reportProgress() const;
    void end(const End& end);

    const core::FileSystemService& files_;
    Order order_;
    core::ZipFilesManager unpacker_;
    double transferred_ = 0;
};

} // namespace korvana::shell
