/*
 * Runs one download as a chain of callbacks: the constructor starts the transfer, a good response
 * goes to save(), and a saved archive to unpack(). Every outcome, good or bad, leaves through
 * end(), which closes the job before it tells the receiver. Progress from both long steps is
 * merged by ratio().
 */
#include "shell/host/archive_download.h"

#include "platform/runtime/http.h"
#include "platform/runtime/runtime.h"

namespace korvana::shell {

ArchiveDownload::ArchiveDownload(const core::FileSystemService& files, Order order)
    : files_(files), order_(std::move(order)) {
    const auto onResponse = [this](runtime::HttpResponse response) {
        if (response.ok())
            save(std::move(response.body));
        else
            end({End::Kind::TransferOrSaveFailed, response.error});
    };
    runtime::httpGet(*this, order_.url, onResponse, [this](double received, double expected) {
        // Without a known total size the ratio stays 0 until save() sets it to 1, which also
        // avoids a division by zero.
        transferred_ = expected > 0 ? received / expected : 0;
        reportProgress();
    });
}

double ArchiveDownload::ratio() const {
    // Half a transfer gives 0.8 * 0.5 = 0.4; a full transfer with half the unpacking gives 0.8 +
    // 0.2 * 0.5 = 0.9.
    constexpr double transferWeight = 0.8;
    return transferWeight * transferred_ + (1 - transferWeight) * unpacker_.unZipProgress();
}

std::string ArchiveDownload::archiveOf(std::string_view folder) {
    // Without this, "games/7/" would give "games/7/.zip", inside the folder that is to be
    // replaced; now it gives "games/7.zip" beside it.
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    return std::string(folder) + ".zip";
}

void ArchiveDownload::save(std::string bytes) {
    transferred_ = 1;
    const auto onSaved = [this](const std::optional<runtime::Failure>& failure) {
        if (failure)
            end({End::Kind::TransferOrSaveFailed, failure->message, failure->noRoom});
        else if (!files_.isFileExistsAt(archiveOf(order_.folder)))
            end({End::Kind::TransferOrSaveFailed, "The saved archive has gone"});
        else
            unpack();
    };
    files_.saveFileAsBytesAsync(*this, archiveOf(order_.folder), std::move(bytes), onSaved, true);
}

void ArchiveDownload::unpack() {
    // The callbacks are in place before unCompress() starts, so no result can be missed.
    unpacker_.onUnZipProgressCallback = guard([this](double) { reportProgress(); });
    unpacker_.onUnZipCompletionCallback = guard([this] { end({End::Kind::Installed}); });
    unpacker_.onUnZipFailedCallback =
        guard([this](bool noRoom) { end({.kind = End::Kind::UnpackingFailed, .noRoom = noRoom}); });
    unpacker_.unCompress(archiveOf(order_.folder), order_.folder);
}

void ArchiveDownload::reportProgress() const {
    if (runtime::isActive())
        order_.onProgress(ratio());
}

void ArchiveDownload::end(const End& end) {
    // The order matters: the job's lifetime and the unpacker are finished first, and onEnd comes
    // last because its receiver may drop this object. Nothing may touch a member after it.
    endLifetime();
    unpacker_.cleanUp();
    order_.onEnd(end);
}

} // namespace korvana::shell
