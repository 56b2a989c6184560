/*
 * Keeps the player's record and the cache in step: a change is put into the outbox, which sends it
 * to the service, and is shown through the cache. Connecting, creating, loading, refreshing and
 * linking wait in a queue and run one at a time, while saves go past it and are answered through
 * the outbox's handlers. A session connects, then loads, and only then may change anything. The
 * record overwrites the cache when a refresh is due and no save is unanswered, so coins shown
 * early do not jump back.
 */
#include "shell/account/player_data_service.h"

#include "platform/base/diagnostics.h"
#include "platform/base/numbers.h"
#include "platform/json/json_field.h"
#include "platform/runtime/clock.h"
#include "shell/account/identity.h"
#include "shell/events/session_events.h"

#include <fmt/format.h>

namespace korvana::shell {
namespace {

enum class Combine { Replace, Add };

/// A change's members on a record, as the service takes them: set ones replace, added numbers are summed.
void applyChange(nlohmann::json& record, const nlohmann::json& change, Combine combine) {
    for (const auto& [key, value] : change.items()) {
        // A missing member is created as null here, and the branches below make it an object or
        // count it as 0.
        nlohmann::json& member = record[key];
        if (value.is_object()) {
            if (!member.is_object())
                member = nlohmann::json::object();
            // Nested objects are merged member by member, so what the change does not name keeps
            // its value.
            applyChange(member, value, combine);
        } else if (combine == Combine::Replace) {
            member = value;
        } else if (value.is_number()) {
            // Adding -30 to 100 gives 70; a member that is missing or not a number counts as 0 and
            // gives -30.
            member = (member.is_number() ? member.get<double>() : 0.0) + value.get<double>();
        }
    }
}

/// What was lost, as far as the device can tell.
std::string damageMessage(const backend::OutboxDamage& damage) {
    // The first case that holds gives the message, so a missing file outweighs a replaced one, and
    // readAgain matters only for a replaced one. A replaced store with 3 changes read again yields
    // the text that begins with "3 of your latest changes".
    if (damage.storeMissing)
        return "The file where this device kept your latest coins is gone: those that had not reached your record are "
               "lost, and your record has the rest.";
    if (damage.storeReplaced && damage.readAgain == 0)
        return "Your latest coins could not be read on this device, and only your record has the coins that reached "
               "it.";
    if (damage.storeReplaced)
        return fmt::format("{} of your latest changes were read again and go to your record; any others could not be "
                           "read on this device, and only your record has the coins of those that reached it.",
                           damage.readAgain);
    return fmt::format("{} of your latest changes could not be read on this device and cannot reach your record. The "
                       "rest go on.",
                       damage.setAside);
}

} // namespace

using backend::RecordChange;
using core::PlayerDataVO;

PlayerDataService::PlayerDataService(mvc::Injector& injector)
    : cache_(injector.get<core::IPlayerCacheModel>()),
      access_(injector.get<BackendAccess>()),
      outbox_(injector.get<backend::Outbox>()),
      parser_(injector.create<core::IDatabaseObjectParser>()) {
    // The isRecord handler lets the outbox test an answer by parsing it. The saved handler parses
    // the record again without catching DataError, so it relies on that test having been made.
    outbox_.listen(
        {.isRecord =
             [this](const nlohmann::json& record) {
                 try {
                     parser_->parsePlayerData(record);
                     return true;
                 } catch (const DataError&) {
                     return false;
                 }
             },
         .saved = guard([this](const backend::KeptSave& save, const nlohmann::json& record) { saved(save, record); }),
         .repeated = guard([this](const std::vector<backend::KeptSave>& saves) {
             // They are in the record already. One that was read while they were unanswered showed them on it: it is
             // read again once none is left.
             for (const backend::KeptSave& save : saves)
                 if (const auto written = written_.extract(save.writeId); written && written.mapped().callback)
                     written.mapped().callback(true);
             tellOutageOver();
             // The first save speaks for all of them, so the list must not be empty and has to
             // belong to one player.
             const std::string& playerId = saves.front().playerId;
             if (refreshDue_ && isPlaying(playerId) && outbox_.unanswered(playerId) == 0)
                 syncPlayerState(*this, {});
         }),
         .refused = guard([this](const backend::KeptSave& save, const backend::Error& error) { refused(save, error); }),
         .stalled = guard([this](const std::string& playerId, const backend::Error& error, bool tell) {
             stalled(playerId, error, tell);
         })});
}

void PlayerDataService::connectAsUser(const Owner& owner, const std::string& userId,
                                      std::function<void(bool)> callback) {
    // Just this part is guarded by the asker. If the asker is gone, the queue still moves on, but
    // connected_ keeps its value and nobody is called.
    const BackendAccess::Connected accept = owner.guard([this, callback](const backend::PlayerConnection& connection) {
        connected_ = connection;
        callback(true);
    });
    enqueue([this, userId, accept, failed = failFor(owner)] {
        // Nothing is shown that is kept nowhere: what memory alone holds is written before anything else happens.
        if (!outbox_.storeHeld()) {
            const backend::StoreProblem& problem = outbox_.problem();
            // A full disk is passed on as an error that BackendAccess has its own words for. Any
            // other problem is told here, with its own advice.
            if (problem.noRoom)
                return runtime::later(*this, [failed] { failed({std::string(backend::Error::insufficientStorage)}); });
            // Told before the failure goes out: if the asker gives up on hearing this, failFor
            // finds it gone and just moves the queue on, with no network error on top.
            tell(problem);
            // Failing removes this very function from the queue, so it waits for a later turn: the
            // function must not be destroyed while it still runs.
            return runtime::later(*this, [failed, reason = problem.reason] { failed({reason}); });
        }
        if (const backend::OutboxDamage damage = outbox_.damage(); damage.any()) {
            // Forgotten as soon as it has been read, so that the player's next try gets past this
            // step.
            outbox_.forgetDamage();
            const std::string reason = "The device's unanswered saves were damaged";
            tell(reason, damageMessage(damage) + " Tap TRY AGAIN to go on.");
            return runtime::later(*this, [failed, reason] { failed({reason}); });
        }
        const auto connected = [this, accept](const backend::PlayerConnection& connection) {
            outbox_.connected(connection);
            // The queue is freed before the asker is answered, so a request made from the callback
            // does not find this one still at the front.
            finish();
            accept(connection);
        };
        // The service itself owns the request, not the asker. Otherwise an asker that goes away
        // could take the answer with it, and the queue would wait for ever.
        access_.connect(*this, userId, connected, failed);
    });
}

void PlayerDataService::createNewPlayer(const Owner& owner, const std::string& playerId,
                                        const nlohmann::json& initialPlayerData,
                                        std::function<void(const std::string&)> callback) {
    const backend::Done answer = owner.guard([callback, playerId] { callback(playerId); });
    // The record itself says which proof it is made with: a social id in it means the sign-in, an
    // empty one the device's secret.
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
    // Connecting has to come first, and for the same player. Anything else is a mistake in the
    // calling code, so it throws instead of being reported to the player.
    if (!connected_ || connected_->userId() != playerId)
        throw std::logic_error("A record is loaded over its own player's connection");

    // From here on changes go to this player's record. The connection is copied when the load is
    // asked for, so a later connect cannot slip another player in.
    const Loaded accept = owner.guard([this, callback, connection = *connected_](const PlayerDataVO& record) {
        playing_ = connection;
        callback(record);
    });
    enqueue([this, accept, connection = *connected_, failed = failFor(owner)] {
        const auto loaded = [this, accept](const PlayerDataVO& record) {
            finish();
            accept(record);
        };
        // Reading the record and laying the kept saves over it must not be interrupted by an
        // answered save, which could then be missing or count twice. So the outbox is kept quiet
        // until resume is called, and both outcomes call it: pending on success, resumed on
        // failure.
        outbox_.whileQuiet(connection.userId(), [this, connection, loaded, failed](const backend::Done& resume) {
            connection.loadOrCreate(*this, pending(connection.userId(), resume, parsed(loaded, failed)),
                                    resumed(resume, failed));
        });
    });
}

void PlayerDataService::syncPlayerState(const Owner& owner, std::function<void()> callback) {
    const backend::Done answer = owner.guard([callback] {
        if (callback)
            callback();
    });
    // The connection is taken at the call, not when the queue gets here, and playing throws if no
    // record has been loaded. The service is its own asker, so a failed refresh is reported
    // whoever wanted it.
    enqueue([this, answer, connection = playing(), failed = failFor(*this)] {
        const auto loaded = [this, answer, playerId = connection.userId()](const PlayerDataVO& record) {
            finish();
            // Asks refreshFrom to take the record's values. If saves are still unanswered it
            // leaves the mark standing, and the last answer brings the values instead.
            refreshDue_ = true;
            refreshFrom(record, playerId);
            answer();
        };
        outbox_.whileQuiet(connection.userId(), [this, connection, loaded, failed](const backend::Done& resume) {
            connection.load(*this, pending(connection.userId(), resume, parsed(loaded, failed)),
                            resumed(resume, failed));
        });
    });
}

void PlayerDataService::updateFbIdFor(const std::string& devicePlayerId, const std::string& fbId) {
    enqueue([this, fbId, connection = access_.forLinking(devicePlayerId)] {
        const auto failed = [this](const backend::Error& error) {
            // Without the question, the reconnect would start the social account on a fresh record.
            injector().get<MergeAccountsModel>().isMergeRequired = true;
            // Comes after the flag, as this starts the next request and announces the error, and
            // both should find the question pending.
            fail(error);
        };
        connection.link(
            *this, fbId, [this] { finish(); }, failed);
    });
}

void PlayerDataService::incrementBonusCollectionCount(int count) {
    // The cache goes first: its setter throws for a sum of 0, and then nothing is written. The sum
    // is made in double, since two large ints could overflow.
    cache_.setBonusCollectionCount(toInt32(static_cast<double>(cache_.bonusCollectionCount()) + count));
    RecordChange change;
    // The record gets the increment, not the new count, so the result stays right if the stored
    // count has moved on.
    parser_->updateHourlyBonusCollectionCount(change.add, count);
    write(std::move(change));
}

void PlayerDataService::saveBonusCollectionTimeStamp(double timeStamp) {
    cache_.setBonusCollectionTimeStamp(timeStamp);
    RecordChange change;
    // A time replaces the stored one, so it goes into set and not into add.
    parser_->updateHourlyBonusCollectionTime(change.set, timeStamp);
    write(std::move(change));
}

void PlayerDataService::addToBalance(double amount) {
    credit(amount, {}, {});
}

void PlayerDataService::deductFromBalance(double amount) {
    RecordChange change;
    parser_->updateBalance(change.add, -amount);
    // The cache takes the same amount just below, so this save does not ask for the record's
    // values by itself.
    write(std::move(change), Refresh::No);
    cache_.addToBalance(-amount);
}

bool PlayerDataService::startSpin(double totalBet, bool paid) {
    // One save, so that a disk with room for a row but no more cannot keep the stake of a spin that then stops.
    RecordChange change;
    if (paid)
        parser_->updateBalance(change.add, -totalBet);
    // With a bet of 50, a paid spin saves -50 coins and +50 experience in one change, a free one
    // just the +50. The free one is held in memory if need be, so it is not turned away.
    parser_->updateXp(change.add, totalBet);
    // A paid spin has shown nothing yet, so a stake that cannot be kept is simply not taken.
    if (!write(std::move(change), Refresh::No, {}, paid ? Holding::StoreOnly : Holding::InMemory))
        return false;
    // Shown only once the save is kept, so a stake that was turned away is not seen leaving the
    // balance.
    if (paid)
        cache_.addToBalance(-totalBet);
    cache_.addToExperience(totalBet);
    return true;
}

void PlayerDataService::playOn() {
    // As long as the store cannot hold what is waiting, the player is asked again; PLAY_ON goes
    // out once it can.
    if (!outbox_.storeHeld())
        return askOverPlay(outbox_.problem());
    dispatch(ApplicationEventType::PLAY_ON);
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
    // The same -1 that the cache's own reset holds, so a refresh from the record does not bring
    // the old wheel back. Both members travel in one change and so cannot be saved apart.
    parser_->updateMegaBonusStartIndex(change.set, -1);
    parser_->updateMegaBonusWheelRotationMagn(change.set, -1);
    write(std::move(change));
}

void PlayerDataService::addPurchase(const Owner& owner, const std::string& buyerId, backend::PurchaseCredit purchase,
                                    Credited callback) {
    // The coins belong to the buyer. If someone else is playing by now, the answer is false at
    // once, and nothing is shown or written.
    if (!isPlaying(buyerId))
        return callback(false);
    credit(purchase.coins, {.purchase = purchase}, owner.guard(std::move(callback)));
}

void PlayerDataService::restorePurchase(const Owner& owner, const std::string& buyerId,
                                        backend::PurchaseCredit purchase, Credited callback) {
    if (!isPlaying(buyerId))
        return callback(false);
    // Unlike addPurchase, this shows no coins yet. The record may have them already, so the
    // refresh after the save brings whatever the record then holds.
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
    // Shown without waiting for the service: a credit of 20 on a balance of 100 shows 120 straight
    // away, while the save is still on its way.
    cache_.addToBalance(amount);
}

bool PlayerDataService::write(RecordChange change, Refresh refresh, Credited callback, Holding holding) {
    const backend::Outbox::Kept kept = outbox_.keep(playing(), std::move(change), holding);
    // False is returned here alone: a StoreOnly change that did not reach the disk is dropped. It
    // gets no entry in written_, since no answer will come for it.
    if (!kept.stored && holding == Holding::StoreOnly) {
        // Asked on a later turn, so that the caller has seen the false and stopped its spin before
        // the window comes up.
        runtime::later(*this, [this, problem = kept.problem] { askOverPlay(problem); });
        return false;
    }
    // The write id ties the later answer to its callback and to the wish for a refresh.
    written_[kept.writeId] = {refresh, std::move(callback)};
    if (kept.stored)
        return true;
    // It stays in memory, to be written once there is room. The player hears of it before the next frame, so the
    // screen never draws its coins, and after the caller's turn, which may still be taking a spin's steps.
    runtime::later(*this, [this, problem = kept.problem] {
        if (problem.noRoom)
            return access_.reportFailure({std::string(backend::Error::insufficientStorage)});
        tell(problem);
    });
    return true;
}

void PlayerDataService::saved(const backend::KeptSave& save, const nlohmann::json& record) {
    tellOutageOver();
    // Taking the entry out means that its callback cannot be run again. A save kept by an earlier
    // run has no entry, and does not make a refresh due by itself.
    const auto written = written_.extract(save.writeId);
    if (written) {
        // The wish outlives its save: if the first of three saves asks for a refresh, the mark
        // stays set until the third is answered, and the record that comes with that answer is
        // taken.
        refreshDue_ = refreshDue_ || written.mapped().refresh == Refresh::Yes;
        if (written.mapped().callback)
            written.mapped().callback(true);
    }
    refreshFrom(parser_->parsePlayerData(record), save.playerId);
}

void PlayerDataService::refused(const backend::KeptSave& save, const backend::Error& error) {
    tellOutageOver();
    // The callback hears false even when the buyer is no longer playing; just the window below is
    // kept from other players.
    if (const auto written = written_.extract(save.writeId); written && written.mapped().callback)
        written.mapped().callback(false);
    if (!isPlaying(save.playerId))
        return;
    // The screen may show what the record never will: from the next try on, it shows the record.
    tell("The service refused a save: " + error.type,
         "Your record did not take one of your latest changes, so your coins are now as your record has them. Tap "
         "TRY AGAIN to go on.");
}

void PlayerDataService::stalled(const std::string& playerId, const backend::Error& error, bool tell) {
    // The purchases among them are offered again at the next connect; the saves themselves stay kept.
    for (auto written = written_.begin(); written != written_.end();) {
        // Entries of other players, and those that the outbox no longer holds, are passed over.
        const backend::KeptSave* save = outbox_.find(written->first);
        if (save && save->playerId == playerId && written->second.callback) {
            const Credited callback = std::move(written->second.callback);
            // The entry stays, as its save will still be answered, but its callback is spent: it
            // hears false now and nothing when the save gets through later.
            written->second.callback = {};
            callback(false);
        }
        ++written;
    }
    console("[Korvana Rovuv] A save did not get through, and is sent again: " + error.type);
    // The outbox decides when a lost connection is the player's to see; a limit of rate or a busy service is waited
    // out for a while first, and then told in a notice that play goes on under, as the device keeps every save.
    if (!tell || !isPlaying(playerId))
        return;
    if (!error.asksToWait())
        return access_.reportFailure(error);
    // Remembered so that the next answer, whether saved, repeated or refused, takes the notice
    // down.
    outageTold_ = true;
    dispatch(NetworkEventType::OUTAGE);
}

void PlayerDataService::tellOutageOver() {
    // Reading the flag also clears it, so the end of an outage is told once, however many answers
    // follow.
    if (std::exchange(outageTold_, false))
        dispatch(NetworkEventType::OUTAGE_OVER);
}

void PlayerDataService::tell(const backend::StoreProblem& problem) const {
    tell("The device cannot keep its unanswered saves: " + problem.reason, problem.advice + " Then tap TRY AGAIN.");
}

void PlayerDataService::askOverPlay(const backend::StoreProblem& problem) const {
    console("[Korvana Rovuv] The device cannot keep a change that it has not shown, which is not made: " +
            problem.reason);
    // With no room the message stays empty and the flag speaks for itself; any other problem
    // brings its own advice. Unlike tell, this marks the window as standing over play, which
    // PLAY_ON lets go on.
    dispatch(ApplicationEventType::START_UP_FAILED,
             StartUpFailure{.reason = problem.reason,
                            .noRoom = problem.noRoom,
                            .message = problem.noRoom ? "" : problem.advice + " Then tap TRY AGAIN.",
                            .overPlay = true});
}

void PlayerDataService::tell(const std::string& reason, std::string message) const {
    console("[Korvana Rovuv] " + reason);
    dispatch(ApplicationEventType::START_UP_FAILED, StartUpFailure{.reason = reason, .message = std::move(message)});
}

void PlayerDataService::refreshFrom(const PlayerDataVO& record, const std::string& playerId) {
    // The order of the tests matters: while saves are unanswered the mark is not touched, so the
    // refresh stays due. Without this, a record read too early would undo what is shown: 100
    // stored and 20 just won show 120, which would drop back to 100.
    if (outbox_.unanswered(playerId) > 0 || !std::exchange(refreshDue_, false) || !isPlaying(playerId))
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
    // A running request stays at the front until it finishes, so a size of 1 means that nothing
    // was running and this one may start.
    if (requests_.size() == 1)
        requests_.front()();
}

void PlayerDataService::finish() {
    // Each request has to get here exactly once. Without the call those behind it never start, and
    // a second call would remove a request that is still under way.
    requests_.pop_front();
    if (!requests_.empty())
        requests_.front()();
}

void PlayerDataService::fail(const backend::Error& error) {
    // The queue moves on before the error is announced, since listeners may react by asking for
    // something new.
    finish();
    console("[Korvana Rovuv] PlayerService Failure:  " + error.type);
    access_.reportFailure(error);
}

// The handler keeps the asker's lifetime and not a reference to it, so it can be asked after the
// asker is gone.
backend::Failed PlayerDataService::failFor(const Owner& owner) {
    // What a session that has been given up had asked for must not disturb the next one.
    return [this, asker = owner.lifetime()](const backend::Error& error) { asker.alive() ? fail(error) : finish(); };
}

backend::Failed PlayerDataService::resumed(backend::Done resume, backend::Failed failed) {
    return [resume = std::move(resume), failed = std::move(failed)](const backend::Error& error) {
        // Quiet has to end on failure too, or the player's saves would stay held back. It ends
        // first, because failed starts the next request, which may need quiet of its own.
        resume();
        failed(error);
    };
}

backend::RecordDone PlayerDataService::pending(const std::string& playerId, backend::Done resume,
                                               backend::RecordDone done) {
    return [this, playerId, resume = std::move(resume), done = std::move(done)](const nlohmann::json& answered) {
        // The saves that are still on their way show as they will once the record has them; the record's own values
        // come again with the last answer.
        nlohmann::json record = answered;
        for (const backend::KeptSave* save : outbox_.unansweredOf(playerId)) {
            refreshDue_ = true;
            // A record of 100 coins with kept saves of +20 and -50 is shown as 100 + 20 - 50 = 70.
            applyChange(record, save->change.set, Combine::Replace);
            applyChange(record, save->change.add, Combine::Add);
        }
        // Not before the loop is done: a save answered earlier would leave the list, though the
        // record just read does not have it.
        resume();
        done(record);
    };
}

backend::RecordDone PlayerDataService::parsed(Loaded loaded, backend::Failed failed) const {
    return [this, loaded = std::move(loaded), failed = std::move(failed)](const nlohmann::json& record) {
        PlayerDataVO data;
        try {
            data = parser_->parsePlayerData(record);
        } catch (const DataError& error) {
            // Exactly one of the two handlers runs. The plain failed is enough, as pending has let
            // the outbox go on before it calls this.
            return failed({error.what()});
        }
        loaded(data);
    };
}

} // namespace korvana::shell
