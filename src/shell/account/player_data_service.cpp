#include "shell/account/player_data_service.h"

#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"
#include "platform/json/json_field.h"
#include "platform/runtime/clock.h"
#include "shell/account/identity.h"
#include "shell/events/session_events.h"

namespace korvana::shell {

using backend::RecordChange;
using core::PlayerDataVO;

PlayerDataService::PlayerDataService(mvc::Injector& injector)
    : cache_(injector.get<core::IPlayerCacheModel>()),
      access_(injector.get<BackendAccess>()),
      kept_(injector.get<backend::KeptSaves>()),
      parser_(injector.create<core::IDatabaseObjectParser>()) {}

void PlayerDataService::connectAsUser(const Owner& owner, const std::string& userId,
                                      std::function<void(bool)> callback) {
    const BackendAccess::Connected accept = owner.guard([this, callback](const backend::PlayerConnection& connection) {
        connected_ = connection;
        callback(true);
    });
    enqueue([this, userId, accept, failed = failFor(owner)] {
        const auto connected = [this, accept](const backend::PlayerConnection& connection) {
            held_ = false;
            sendKept(connection);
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

void PlayerDataService::deductFromBalance(double amount) {
    RecordChange change;
    parser_->updateBalance(change.add, -amount);
    write(std::move(change), Refresh::No);
    cache_.addToBalance(-amount);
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
    if (!change.purchase)
        parser_->updateBalance(change.add, amount);
    write(std::move(change), Refresh::Yes, std::move(callback));
    cache_.addToBalance(amount);
}

void PlayerDataService::write(RecordChange change, Refresh refresh, Credited callback) {
    const std::string writeId = kept_.keep(playing().userId(), std::move(change)).writeId;
    send(playing(), writeId, true, refresh, std::move(callback));
}

void PlayerDataService::send(const backend::PlayerConnection& connection, const std::string& writeId, bool shown,
                             Refresh refresh, Credited callback) {
    const auto saved = [=, this, playerId = connection.userId()](const PlayerDataVO& record) {
        kept_.drop(writeId);
        --outstandingWrites_;
        finish();
        refreshDue_ = refreshDue_ || refresh == Refresh::Yes;
        refreshFrom(record, playerId);
        if (callback)
            callback(true);
    };
    const auto failed = [=, this](const backend::Error& error) {
        --outstandingWrites_;
        if (error.isRefusal()) {
            kept_.drop(writeId);
            console("[Korvana Rovuv] The service refused a save for good, and it is not sent again: " + error.type);
        } else {
            held_ = true;
        }
        // A kept write that is sent again is in no cache yet, so its refusal leaves nothing to set right.
        if (error.isRefusal() && !shown)
            finish();
        else
            fail(error);
        if (callback)
            callback(false);
    };
    ++outstandingWrites_;
    queued_.insert(writeId);
    enqueue([=, this] {
        queued_.erase(writeId);
        const backend::KeptSave* save = kept_.find(writeId);
        if (save && !held_)
            return connection.save(*this, writeId, save->change, parsed(saved, failed), failed);
        // It stays kept, and the next connect sends it in its place.
        runtime::later(*this, [this, callback] {
            --outstandingWrites_;
            finish();
            if (callback)
                callback(false);
        });
    });
}

void PlayerDataService::sendKept(const backend::PlayerConnection& connection) {
    for (const std::string& writeId : kept_.writeIdsOf(connection.userId()))
        if (!queued_.contains(writeId))
            send(connection, writeId, false, Refresh::No, {});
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
