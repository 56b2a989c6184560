#pragma once

#include "platform/base/owner.h"
#include "platform/runtime/work.h"

#include <functional>
#include <optional>
#include <string>

namespace korvana::core {

/// The job of unpacking one archive. Set the callbacks, call `unCompress`, and `cleanUp` when it has ended either way.
class IFilesCompressionManager {
public:
    virtual ~IFilesCompressionManager() = default;

    std::function<void(double progress)> onUnZipProgressCallback;
    /// The unpacked folder stands at the destination.
    std::function<void()> onUnZipCompletionCallback;
    /// Told whether the volume had no room left for the content.
    std::function<void(bool noRoom)> onUnZipFailedCallback;

    /// From 0 to 1.
    virtual double unZipProgress() const = 0;
    /// Uses the archive up, and replaces the destination folder as a whole or not at all.
    virtual void unCompress(const std::string& sourceUrl, const std::string& destinationUrl) = 0;
    /// Ends the job and deletes the archive and the temporaries. A callback may call it.
    virtual void cleanUp() = 0;
};

/// Unpacks a zip archive in the private documents folder and only then moves the result into place.
class ZipFilesManager final : public IFilesCompressionManager {
public:
    double unZipProgress() const override { return progress_; }
    void unCompress(const std::string& sourceUrl, const std::string& destinationUrl) override;
    void cleanUp() override;

private:
    void unpack();
    void report(double progress);
    void moveIntoPlace();
    void end(const std::optional<runtime::Failure>& failure) const;

    Activity job_;
    std::string source_;
    std::string destination_;
    std::string temporaryArchive_;
    std::string temporaryFolder_;
    double progress_ = 0;
};

} // namespace korvana::core
