/*
 * Unpacks an archive in three steps that follow each other through callbacks: move it to the
 * documents folder, unzip it there, move the resulting folder to its destination. A failure in any
 * step skips the rest and goes to `end`, which also reports success. Each step runs under `job_`,
 * so cancelling that stops the chain wherever it is. The addresses are members because the later
 * steps and `cleanUp` need them after `unCompress` has returned.
 */
#include "core/services/zip_files_manager.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"
#include "platform/runtime/zip.h"

namespace korvana::core {

void ZipFilesManager::unCompress(const std::string& sourceUrl, const std::string& destinationUrl) {
    source_ = sourceUrl;
    destination_ = destinationUrl;
    // A destination ending in "games/seven" gives "documents:/seven" and "documents:/seven.zip".
    // Jobs whose destinations share the last name share these temporaries, so they must not
    // overlap.
    temporaryFolder_ = "documents:/" + runtime::resolve(destination_).filename().string();
    temporaryArchive_ = temporaryFolder_ + ".zip";
    runtime::moveAsync(job_, source_, temporaryArchive_, [this](const auto& failure) {
        if (failure)
            end(failure);
        else
            unpack();
    });
}

void ZipFilesManager::unpack() {
    runtime::excludeFromBackup(temporaryArchive_);
    const auto onEnd = [this](const std::optional<runtime::Failure>& failure) {
        if (!failure)
            return moveIntoPlace();
        console("[ Korvana Rovuv ] UnZip Error " + failure->message);
        end(failure);
    };
    runtime::unzip(job_, temporaryArchive_, temporaryFolder_, onEnd,
                   [this](double done, double total) { report(done / total); });
}

void ZipFilesManager::report(double progress) {
    progress_ = progress;
    // Called through a copy, because the callback may call `cleanUp`, which empties the member
    // while it runs.
    if (const auto callback = onUnZipProgressCallback)
        callback(progress);
}

void ZipFilesManager::moveIntoPlace() {
    // The mark moves with the folder.
    runtime::excludeFromBackup(temporaryFolder_);
    runtime::moveAsync(job_, temporaryFolder_, destination_, [this](const auto& failure) { end(failure); });
}

void ZipFilesManager::end(const std::optional<runtime::Failure>& failure) const {
    // Copies, because the callback cleans up.
    if (!failure) {
        if (const auto callback = onUnZipCompletionCallback)
            callback();
    } else if (const auto callback = onUnZipFailedCallback) {
        callback(failure->noRoom);
    }
}

void ZipFilesManager::cleanUp() {
    // The job ends before its files are deleted, so no step still works on them. The destination
    // is not in the list below, so finished content stays.
    job_.cancel();
    progress_ = 0;
    onUnZipProgressCallback = {};
    onUnZipCompletionCallback = {};
    onUnZipFailedCallback = {};
    for (const std::string* address : {&source_, &temporaryArchive_, &temporaryFolder_})
        runtime::deleteAsync(*address);
}

} // namespace korvana::core
