#pragma once

#include <optional>
#include <string>

namespace korvana::core {

/// The machines' downloadable archives.
class IGameAssetService {
public:
    virtual ~IGameAssetService() = default;

    /// Queues the download and the unpacking. Ask `isGameDownloading` first.
    virtual void loadGame(int gameId) = 0;
    /// 0 to 1 while the machine's download runs; otherwise 0.
    virtual double findDownloadedRatio(int gameId) const = 0;
    virtual int activeDownloads() const = 0;
    /// The machine and its bonus game are on the device for the resolution class in use, and none of the files that
    /// their download unpacked is missing or of another size. Quick: it looks at sizes alone.
    virtual bool isGamePresentLocally(int gameId) const = 0;
    /// What keeps a machine of the class in use from being played, as "main-game/a.png is missing", when its download
    /// has lost files, cut them short or holds in one what it did not unpack; a download unpacked by an earlier
    /// release is checked as a whole, once. Nothing for one that is whole or absent. Reads every file of the download.
    virtual std::optional<std::string> findDamage(int gameId) const = 0;
    /// Queued, being transferred or being unpacked.
    virtual bool isGameDownloading(int gameId) const = 0;
    virtual bool isDiskSpaceAvailableForGame(int gameId) const = 0;
    /// Removes the machine's files of every class.
    virtual void deleteGame(int gameId) = 0;
};

} // namespace korvana::core
