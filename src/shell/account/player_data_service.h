#pragma once

#include "core/interfaces/player.h"
#include "platform/backend/connections.h"
#include "platform/mvc/injector.h"

#include <deque>
#include <optional>

namespace korvana::shell {

class BackendAccess;

/// Keeps the player's cache and their backend record in step. Three rules keep coins from being lost or doubled:
/// - Requests run one at a time in call order, and coins travel as increments.
/// - A write belongs to the player whose record filled the cache when it was made, whoever connects after that.
/// - The cache takes the record's values only while no write is outstanding.
class PlayerDataService : public core::IPlayerDataService, public mvc::Actor {
public:
    explicit PlayerDataService(mvc::Injector& injector);

    void connectAsUser(const Owner& owner, const std::string& userId, std::function<void(bool)> callback) override;
    void createNewPlayer(const Owner& owner, const std::string& playerId, const nlohmann::json& initialPlayerData,
                         std::function<void(const std::string&)> callback) override;
    /// From its answer on the cache is that player's; another player's unsettled stake is dropped.
    void loadPlayerData(const Owner& owner, const std::string& playerId,
                        std::function<void(const core::PlayerDataVO&)> callback) override;
    void syncPlayerState(const Owner& owner, std::function<void()> callback) override;
    void updateFbIdFor(const std::string& devicePlayerId, const std::string& fbId) override;

    void incrementBonusCollectionCount(int count) override;
    void saveBonusCollectionTimeStamp(double timeStamp) override;
    void levelUp() override { cache_.levelUp(); }

    void addToBalance(double amount) override;
    void deductFromBalance(double amount) override { cache_.deductFromBalance(amount); }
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
    void write(backend::RecordChange change, Refresh refresh = Refresh::Yes, Credited callback = {});
    void refreshFrom(const core::PlayerDataVO& record, const std::string& playerId);

    /// A request ends by calling `finish` or `fail`, exactly once and in a later turn.
    void enqueue(std::function<void()> request);
    void finish();
    void fail(const backend::Error& error);
    backend::Failed failFor(const Owner& owner);
    backend::RecordDone parsed(Loaded loaded, backend::Failed failed) const;

    core::IPlayerCacheModel& cache_;
    BackendAccess& access_;
    std::shared_ptr<core::IDatabaseObjectParser> parser_;

    /// The latest connection, and that of the player whose state is in the cache.
    std::optional<backend::PlayerConnection> connected_;
    std::optional<backend::PlayerConnection> playing_;

    /// The first is under way.
    std::deque<std::function<void()>> requests_;
    int outstandingWrites_ = 0;
    bool refreshDue_ = false;
};

} // namespace korvana::shell
