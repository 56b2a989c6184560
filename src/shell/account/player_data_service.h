#pragma once

#include "core/interfaces/player.h"
#include "platform/backend/connections.h"
#include "platform/backend/kept_saves.h"
#include "platform/mvc/injector.h"

#include <deque>
#include <optional>
#include <set>

namespace korvana::shell {

class BackendAccess;

/// Keeps the player's cache and their backend record in step. Four rules keep coins from being lost or doubled:
/// - Requests run one at a time in call order, and coins travel as increments.
/// - A write belongs to the player whose record filled the cache when it was made, whoever connects after that.
/// - A write is kept on the device before the cache shows it, and is sent, in order and under its one write id, until
///   the service has answered it: a connect sends that player's kept writes before anything can load their record.
/// - The cache takes the record's values only while no write is outstanding.
class PlayerDataService : public core::IPlayerDataService, public mvc::Actor {
public:
    explicit PlayerDataService(mvc::Injector& injector);

    void connectAsUser(const Owner& owner, const std::string& userId, std::function<void(bool)> callback) override;
    void createNewPlayer(const Owner& owner, const std::string& playerId, const nlohmann::json& initialPlayerData,
                         std::function<void(const std::string&)> callback) override;
    /// From its answer on the cache is that player's.
    void loadPlayerData(const Owner& owner, const std::string& playerId,
                        std::function<void(const core::PlayerDataVO&)> callback) override;
    void syncPlayerState(const Owner& owner, std::function<void()> callback) override;
    void updateFbIdFor(const std::string& devicePlayerId, const std::string& fbId) override;

    void incrementBonusCollectionCount(int count) override;
    void saveBonusCollectionTimeStamp(double timeStamp) override;
    void levelUp() override { cache_.levelUp(); }

    void addToBalance(double amount) override;
    /// The stake of a paid spin, written as its reels start: a spin that is left, or cut short, has cost it.
    void deductFromBalance(double amount) override;
    void addToExperience(double increment) override;
    void initXP(double xp) override { cache_.initXP(xp); }

    void saveMegaBonusAmountsStartIndex(int index) override;
    void saveMegaBonusWheelRotationMagnitude(int magnitude) override;
    void resetMegaBonusData() override;

    /// Hears whether a purchase is in its buyer's record, and so may be consumed.
    using Credited = std::function<void(bool)>;

    /// Credits a purchase that has just been made, as `addToBalance` would. Nothing is credited, and the answer comes
    /// at once, when someone other than the buyer is playing.
    void addPurchase(const Owner& owner, const std::string& buyerId, backend::PurchaseCredit purchase,
                     Credited callback);
    /// The same for a purchase that may be in the record already, so the cache waits to hear what the record says.
    void restorePurchase(const Owner& owner, const std::string& buyerId, backend::PurchaseCredit purchase,
                         Credited callback);

    /// The connection of the player whose state is in the cache. Throws before a record has been loaded.
    const backend::PlayerConnection& playing() const;

private:
    enum class Refresh { No, Yes };
    using Loaded = std::function<void(const core::PlayerDataVO&)>;

    bool isPlaying(const std::string& playerId) const { return playing_ && playing_->userId() == playerId; }

    void credit(double amount, backend::RecordChange change, Credited callback);
    /// Keeps the change, then sends it.
    void write(backend::RecordChange change, Refresh refresh = Refresh::Yes, Credited callback = {});
    /// Queues the sending of a kept write, which the cache shows when it was made in this session. The callback hears
    /// whether the service has carried it out.
    void send(const backend::PlayerConnection& connection, const std::string& writeId, bool shown, Refresh refresh,
              Credited callback);
    /// What is kept for that player and not yet queued, behind whatever is queued.
    void sendKept(const backend::PlayerConnection& connection);
    void refreshFrom(const core::PlayerDataVO& record, const std::string& playerId);

    /// A request ends by calling `finish` or `fail`, exactly once and in a later turn.
    void enqueue(std::function<void()> request);
    void finish();
    void fail(const backend::Error& error);
    backend::Failed failFor(const Owner& owner);
    backend::RecordDone parsed(Loaded loaded, backend::Failed failed) const;

    core::IPlayerCacheModel& cache_;
    BackendAccess& access_;
    backend::KeptSaves& kept_;
    std::shared_ptr<core::IDatabaseObjectParser> parser_;

    /// The latest connection, and that of the player whose state is in the cache.
    std::optional<backend::PlayerConnection> connected_;
    std::optional<backend::PlayerConnection> playing_;

    /// The first is under way.
    std::deque<std::function<void()>> requests_;
    int outstandingWrites_ = 0;
    bool refreshDue_ = false;
    /// The writes that are waiting in `requests_`.
    std::set<std::string> queued_;
    /// A write did not get through: those behind it wait for the next connect, so that the record takes them in order.
    bool held_ = false;
};

} // namespace korvana::shell
