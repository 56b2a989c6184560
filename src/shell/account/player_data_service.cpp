#include "shell/account/player_data_service.h"

#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"
#include "platform/json/json_field.h"
#include "shell/account/identity.h"
#include "shell/events/session_events.h"

namespace korvana::shell {

using backend::RecordChange;
using core::PlayerDataVO;

PlayerDataService::PlayerDataService(mvc::Injector& injector)
    : cache_(injector.get<core::IPlayerCacheModel>()),
      access_(injector.get<BackendAccess>()),
      parser_(injector.create<core::IDatabaseObjectParser>()) {}

void PlayerDataService::connectAsUser(const Owner& owner, const std::string& userId,
                                      std::function<void(bool)> callback) {
    const BackendAccess::Connected accept = owner.guard([this, callback](const backend::PlayerConnection& connection) {
        connected_ = connection;
        callback(true);
    });
    enqueue([this, userId, accept, failed = failFor(owner)] {
        const auto connected = [this, accept](const backend::PlayerConnection& connection) {
            finish();
            accept(connection);
        };
        access_.connect(*this, userId, connected, failed);
    });
}

void PlayerDataService::createNewPlayer(const Owner& owner, const std::string& playerId,
                                        const nlohmann::json& initialPlayerData,
                                        std::function<void(const std::string&)> callback) {
    const backend::Done answer = owner.guard([callback, playerId] { callback(playerId); });
    const bool social = !parser_->fetchFbId(initialPlayerData).empty();
    enqueue([=, this, failed = failFor(owner)] {
        const auto created = [this, answer] {
            finish();
            answer();
        };
        access_.create(*this, playerId, social, initialPlayerData, created, failed);
    });
}

void PlayerDataService::loadPlayerData(const Owner& owner, const std::string& playerId, Loaded callback) {
    if (!connected_ || connected_->userId() != playerId)
        throw std::logic_error("A record is loaded over its own player's connection");

    const Loaded accept = owner.guard([this, callback, connection = *connected_](const PlayerDataVO& record) {
        if (!isPlaying(connection.userId()))
            cache_.setDeductedAmount(0);
        playing_ = connection;
        callback(record);
    });
    enqueue([this, accept, connection = *connected_, failed = failFor(owner)] {
        const auto loaded = [this, accept](const PlayerDataVO& record) {
            finish();
            accept(record);
        };
        connection.loadOrCreate(*this, parsed(loaded, failed), failed);
    });
}

void PlayerDataService::syncPlayerState(const Owner& owner, std::function<void()> callback) {
    const backend::Done answer = owner.guard([callback] {
        if (callback)
            callback();
    });
    enqueue([this, answer, connection = playing(), failed = failFor(*this)] {
        const auto loaded = [this, answer, playerId = connection.userId()](const PlayerDataVO& record) {
            finish();
            refreshDue_ = true;
            refreshFrom(record, playerId);
            answer();
        };
        connection.load(*this, parsed(loaded, failed), failed);
    });
}

void PlayerDataService::updateFbIdFor(const std::string& devicePlayerId, const std::string& fbId) {
    enqueue([this, fbId, connection = access_.forLinking(devicePlayerId)] {
        const auto failed = [this](const backend::Error& error) {
            // Without the question, the reconnect would start the social account on a fresh record.
            injector().get<MergeAccountsModel>().isMergeRequired = true;
            fail(error);
        };
        connection.link(
            *this, fbId, [this] { finish(); }, failed);
    });
}

void PlayerDataService::incrementBonusCollectionCount(int count) {
    cache_.setBonusCollectionCount(toInt32(static_cast<double>(cache_.bonusCollectionCount()) + count));
    RecordChange change;
    parser_->updateHourlyBonusCollectionCount(change.add, count);
    write(std::move(change));
}

void PlayerDataService::saveBonusCollectionTimeStamp(double timeStamp) {
    cache_.setBonusCollectionTimeStamp(timeStamp);
    RecordChange change;
    parser_->updateHourlyBonusCollectionTime(change.set, timeStamp);
    write(std::move(change));
}

void PlayerDataService::addToBalance(double amount) {
    credit(amount, {}, {});
}

void PlayerDataService::addToExperience(double increment) {
    RecordChange change;
    parser_->updateXp(change.add, increment);
    write(std::move(change), Refresh::No);
    cache_.addToExperience(increment);
}

void PlayerDataService::saveMegaBonusAmountsStartIndex(int index) {
    cache_.setMegaBonusAmountsStartIndex(index);
    RecordChange change;
    parser_->updateMegaBonusStartIndex(change.set, index);
    write(std::move(change));
}

void PlayerDataService::saveMegaBonusWheelRotationMagnitude(int magnitude) {
    cache_.setMegaBonusWheelRotationMagnitude(magnitude);
    RecordChange change;
    parser_->updateMegaBonusWheelRotationMagn(change.set, magnitude);
    write(std::move(change));
}

void PlayerDataService::resetMegaBonusData() {
    cache_.resetMegaBonusModel();
    RecordChange change;
    parser_->updateMegaBonusStartIndex(change.set, -1);
    parser_->updateMegaBonusWheelRotationMagn(change.set, -1);
    write(std::move(change));
}

void PlayerDataService::addPurchase(const Owner& owner, const std::string& buyerId, backend::PurchaseCredit purchase,
                                    Credited callback) {
    if (!isPlaying(buyerId))
        return callback(false);
    credit(purchase.coins, {.purchase = purchase}, owner.guard(std::move(callback)));
}

void PlayerDataService::restorePurchase(const Owner& owner, const std::string& buyerId,
                                        backend::PurchaseCredit purchase, Credited callback) {
    if (!isPlaying(buyerId))
        return callback(false);
    write({.purchase = std::move(purchase)}, Refresh::Yes, owner.guard(std::move(callback)));
}

const backend::PlayerConnection& PlayerDataService::playing() const {
    if (!playing_)
        throw std::logic_error("No player's record has been loaded");
    return *playing_;
}

void PlayerDataService::credit(double amount, RecordChange change, Credited callback) {
    // A purchase's coins travel with its token. The cache announces last: no listener can come between the two.
    parser_->updateBalance(change.add, (change.purchase ? 0 : amount) - cache_.deductedAmount());
    write(std::move(change), Refresh::Yes, std::move(callback));
    cache_.setDeductedAmount(0);
    cache_.addToBalance(amount);
}

void PlayerDataService::write(RecordChange change, Refresh refresh, Credited callback) {
    const auto saved = [this, refresh, callback, playerId = playing().userId()](const PlayerDataVO& record) {
        --outstandingWrites_;
        finish();
        refreshDue_ = refreshDue_ || refresh == Refresh::Yes;
        refreshFrom(record, playerId);
        if (callback)
            callback(true);
    };
    const auto failed = [this, callback](const backend::Error& error) {
        --outstandingWrites_;
        fail(error);
        if (callback)
            callback(false);
    };
    ++outstandingWrites_;
    enqueue([=, this, change = std::move(change), connection = playing()] {
        connection.save(*this, change, parsed(saved, failed), failed);
    });
}

void PlayerDataService::refreshFrom(const PlayerDataVO& record, const std::string& playerId) {
    if (outstandingWrites_ > 0 || !std::exchange(refreshDue_, false) || !isPlaying(playerId))
        return;
    cache_.refreshBalance(record.balance);
    cache_.refreshExperience(record.xp);
    cache_.refreshHourlyBonusCollectionCount(record.hourlyBonus.collected);
    cache_.refreshHourlyBonusCollectionTime(record.hourlyBonus.collectionTime);
    cache_.refreshMegaBonusStartIndex(record.megaBonus.startIndex);
    cache_.refreshMegaBonusWheelRotationMagn(record.megaBonus.wheelRotationMagn);
}

void PlayerDataService::enqueue(std::function<void()> request) {
    requests_.push_back(std::move(request));
    if (requests_.size() == 1)
        requests_.front()();
}

void PlayerDataService::finish() {
    requests_.pop_front();
    if (!requests_.empty())
        requests_.front()();
}

void PlayerDataService::fail(const backend::Error& error) {
    finish();
    console("[Korvana Rovuv] PlayerService Failure:  " + error.type);
    access_.reportFailure(error);
}

backend::Failed PlayerDataService::failFor(const Owner& owner) {
    // What a session that has been given up had asked for must not disturb the next one.
    return [this, asker = owner.lifetime()](const backend::Error& error) { asker.alive() ? fail(error) : finish(); };
}

backend::RecordDone PlayerDataService::parsed(Loaded loaded, backend::Failed failed) const {
    return [this, loaded = std::move(loaded), failed = std::move(failed)](const nlohmann::json& record) {
        PlayerDataVO data;
        try {
            data = parser_->parsePlayerData(record);
        } catch (const DataError& error) {
            return failed({error.what()});
        }
        loaded(data);
    };
}

} // namespace korvana::shell
