#pragma once

#include "core/interfaces/player.h"
#include "platform/backend/connections.h"
#include "platform/backend/outbox.h"
#include "platform/mvc/injector.h"

#include <deque>
#include <map>
#include <optional>

namespace korvana::shell {

class BackendAccess;

/// Keeps the player's cache and their backend record in step. Four rules keep coins from being lost or doubled:
/// - Coins travel as increments, and every write goes to the outbox, which owns it until the service has answered.
/// - A write belongs to the player whose record filled the cache when it was made, whoever connects after that.
/// - A write is kept on the device before the cache shows it; where it cannot be, the player is told so first. A
///   loaded record shows the player's kept writes that are still on their way.
/// - The cache takes the record's values only while none of the player's writes is unanswered.
/// Its other requests run one at a time in call order.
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
    void deductFromBalance(double amount) override;
    void addToExperience(double increment) override;
    /// The stake of a paid spin is written with its experience as its reels start: a spin that is left, or cut short,
    /// has cost it. One that the device cannot keep is not taken, and the player is asked, over the machine, to make
    /// room or give leave; a free spin's experience is held in memory until it can be kept, as other changes are.
    bool startSpin(double totalBet, bool paid) override;
    /// TRY AGAIN in that window: play goes on once the device can keep coins again, and is asked again otherwise.
    void playOn();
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

    /// What a write made in this session waits for.
    struct Written {
        Refresh refresh = Refresh::Yes;
        /// Hears whether the service has carried it out.
        Credited callback;
    };

    bool isPlaying(const std::string& playerId) const { return playing_ && playing_->userId() == playerId; }

    void credit(double amount, backend::RecordChange change, Credited callback);
    using Holding = backend::Outbox::Holding;
    /// Hands the change to the outbox. Call it before the cache shows the change: when the device cannot keep it, the
    /// player is told that first. False when it is not kept and, by `holding`, not held either: nothing of it goes.
    bool write(backend::RecordChange change, Refresh refresh = Refresh::Yes, Credited callback = {},
               Holding holding = Holding::InMemory);
    void refreshFrom(const core::PlayerDataVO& record, const std::string& playerId);
    /// What the outbox tells of the saves that it was handed.
    void saved(const backend::KeptSave& save, const nlohmann::json& record);
    void refused(const backend::KeptSave& save, const backend::Error& error);
    void stalled(const std::string& playerId, const backend::Error& error, bool tell);
    /// Says in the start-up window what the player is to know, and stops there until they try again.
    void tell(const std::string& reason, std::string message) const;
    /// Why the device cannot keep the player's coins, and what they can do about it, but for a full disk.
    void tell(const backend::StoreProblem& problem) const;
    /// The same in a window over play, a full disk included, where nothing was taken that is not kept.
    void askOverPlay(const backend::StoreProblem& problem) const;
    /// Takes the notice of an outage away once a save has been answered.
    void tellOutageOver();

    /// A request ends by calling `finish` or `fail`, exactly once and in a later turn.
    void enqueue(std::function<void()> request);
    void finish();
    void fail(const backend::Error& error);
    backend::Failed failFor(const Owner& owner);
    backend::RecordDone parsed(Loaded loaded, backend::Failed failed) const;
    /// Hands on a record that was read while none of the player's saves was on its way (then `resume`s their
    /// sending), with their unanswered saves on it. A purchase shows once the record has it.
    backend::RecordDone pending(const std::string& playerId, backend::Done resume, backend::RecordDone done);
    static backend::Failed resumed(backend::Done resume, backend::Failed failed);

    core::IPlayerCacheModel& cache_;
    BackendAccess& access_;
    backend::Outbox& outbox_;
    std::shared_ptr<core::IDatabaseObjectParser> parser_;

    /// The latest connection, and that of the player whose state is in the cache.
    std::optional<backend::PlayerConnection> connected_;
    std::optional<backend::PlayerConnection> playing_;

    /// The first is under way.
    std::deque<std::function<void()>> requests_;
    bool refreshDue_ = false;
    /// The player has been told that the service asks for patience, and not yet that a save got through.
    bool outageTold_ = false;
    /// By write id, until the service has answered.
    std::map<std::string, Written> written_;
};

} // namespace korvana::shell
