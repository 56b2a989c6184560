#include "platform/backend/outbox.h"

#include "platform/backend/exchange.h"
#include "platform/backend/retry_policy.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace korvana::backend {
namespace {

using nlohmann::json;

/// As the service takes them: 16 digits and small letters.
constexpr std::size_t writeIdBytes = 8;

} // namespace

Outbox::Outbox() {
    store_.onDisk([this] {
        for (const auto& [playerId, player] : players_)
            send(playerId);
    });
    try {
        open();
    } catch (const StoreFailure& error) {
        // A disk that has no room even for an empty store: saves are held in memory, and it is tried again.
        problem_ = error.problem;
        console(std::string("[Korvana Rovuv] The device cannot open its store of unanswered saves: ") + error.what());
    }
}

void Outbox::open() {
    OutboxStore::Contents contents = store_.open();
    damage_ = contents.damage;
    if (std::exchange(read_, true))
        return reconcile(std::move(contents));
    // What memory held while there was no store was made later.
    saves_.insert(saves_.begin(), std::make_move_iterator(contents.saves.begin()),
                  std::make_move_iterator(contents.saves.end()));
}

void Outbox::reconcile(OutboxStore::Contents contents) {
    // Everything that the store holds is in memory before anything is written, which can fail.
    std::deque<KeptSave>& rows = contents.saves;
    const auto firstMoved = rows.end() - static_cast<std::ptrdiff_t>(contents.movedIn);
    std::unordered_map<std::string, const KeptSave*> rowOf;
    for (auto row = rows.begin(); row != firstMoved; ++row)
        rowOf[row->writeId] = &*row;
    std::unordered_set<std::string> moved;
    for (auto row = firstMoved; row != rows.end(); ++row)
        moved.insert(row->writeId);
    // Those moved in from the former file only now are new to memory, and go before what memory alone holds. (An
    // empty range is not inserted: libstdc++'s deque would move the elements after the place onto themselves.)
    if (firstMoved != rows.end())
        saves_.insert(std::ranges::find(saves_, 0, [](const KeptSave& save) { return save.origin.sequence; }),
                      std::make_move_iterator(firstMoved), std::make_move_iterator(rows.end()));
    std::vector<KeptSave*> lost;
    for (KeptSave& save : saves_) {
        if (moved.contains(save.writeId))
            continue;
        if (const auto row = rowOf.extract(save.writeId)) {
            // A save whose write failed after its row reached the store is not written again.
            if (save.origin.sequence == 0)
                --held_;
            save.origin = row.mapped()->origin;
            save.position = row.mapped()->position;
            save.write = row.mapped()->write;
        } else if (save.origin.sequence != 0) {
            lost.push_back(&save);
        }
    }
    // Memory has all that was unanswered, so a store found missing lost nothing of it.
    damage_.storeMissing = false;
    // The others were answered in this run, and their rows were not dropped before the store failed.
    for (const auto& [writeId, row] : rowOf)
        store_.drop(*row);
    // The store lost these rows while it was closed (it was removed, or set aside as damaged): memory has them, and
    // writes them again under the names and numbers that the service may already know.
    for (KeptSave* save : lost)
        store_.add(*save);
}

Outbox::~Outbox() = default;

Outbox::Kept Outbox::keep(const PlayerConnection& connection, RecordChange change, Holding holding) {
    const std::string& playerId = connection.userId();
    Player& player = players_[playerId];
    player.connection = connection;
    KeptSave save{playerId, randomToken(writeIdBytes), std::move(change)};
    Kept kept{save.writeId};
    // One held in memory comes before this one, and so is stored first.
    if (storeHeld()) {
        try {
            store_.add(save);
            kept.stored = true;
        } catch (const StoreFailure& error) {
            console(std::string("[Korvana Rovuv] The device could not keep a save: ") + error.what());
            problem_ = error.problem;
        }
    }
    if (!kept.stored) {
        kept.problem = problem_;
        if (holding == Holding::StoreOnly)
            return kept;
    }
    held_ += kept.stored ? 0 : 1;
    saves_.push_back(std::move(save));
    // It goes once the store has its row on the disk.
    return kept;
}

bool Outbox::storeHeld() {
    if (!store_.isOpen()) {
        try {
            open();
        } catch (const StoreFailure& error) {
            problem_ = error.problem;
            console(std::string("[Korvana Rovuv] The device still cannot open its store: ") + error.what());
            return false;
        }
    }
    if (held_ == 0)
        return true;
    for (KeptSave& save : saves_) {
        if (save.origin.sequence != 0)
            continue;
        try {
            store_.add(save);
        } catch (const StoreFailure& error) {
            problem_ = error.problem;
            console(std::string("[Korvana Rovuv] The device still cannot keep a save: ") + error.what());
            return false;
        }
        --held_;
    }
    return true;
}

void Outbox::takeNewName(const std::string& playerId) {
    // Every save that memory alone holds is numbered before any is numbered again.
    if (!storeHeld())
        throw StoreFailure(problem_);
    std::vector<KeptSave*> saves;
    for (KeptSave& save : saves_)
        if (save.playerId == playerId)
            saves.push_back(&save);
    store_.takeNewName(saves);
}

void Outbox::connected(const PlayerConnection& connection) {
    Player& player = players_[connection.userId()];
    player.connection = connection;
    player.startAfresh();
    player.triesAtConnect = player.tries;
    player.due = 0;
    if (player.state == Player::State::Waiting) {
        ++player.generation;
        player.state = Player::State::Idle;
    }
    send(connection.userId());
}

std::vector<const KeptSave*> Outbox::unansweredOf(const std::string& playerId) const {
    std::vector<const KeptSave*> saves;
    for (const KeptSave& save : saves_)
        if (save.playerId == playerId)
            saves.push_back(&save);
    return saves;
}

std::size_t Outbox::unanswered(const std::string& playerId) const {
    return static_cast<std::size_t>(std::ranges::count(saves_, playerId, &KeptSave::playerId));
}

const KeptSave* Outbox::find(const std::string& writeId) const {
    const auto save = std::ranges::find(saves_, writeId, &KeptSave::writeId);
    return save == saves_.end() ? nullptr : &*save;
}

void Outbox::whileQuiet(const std::string& playerId, std::function<void(Done resume)> read) {
    players_[playerId].readers.push_back(std::move(read));
    send(playerId);
}

void Outbox::send(const std::string& playerId) {
    using State = Player::State;
    Player& player = players_[playerId];
    // A record may be read while a save waits for its time, which the read does not move.
    if (!player.readers.empty() && (player.state == State::Idle || player.state == State::Waiting)) {
        player.state = State::Reading;
        const auto read = std::move(player.readers.front());
        player.readers.pop_front();
        return read([this, playerId, life = lifetime(), resumed = std::make_shared<bool>(false)] {
            if (!life.alive() || std::exchange(*resumed, true))
                return;
            Player& player = players_[playerId];
            player.state = State::Idle;
            if (runtime::frameTime() < player.due)
                return waitUntilDue(playerId);
            send(playerId);
        });
    }
    if (player.state != State::Idle || !player.connection)
        return;
    const auto next = std::ranges::find_if(
        saves_, [&](const KeptSave& save) { return save.playerId == playerId && save.origin.sequence != 0; });
    // It goes once its row is on the disk: a number that the service has seen is never lost to a power cut.
    if (next == saves_.end() || !store_.isOnDisk(*next))
        return;
    player.state = State::Sending;
    const int attempt = ++player.tries;
    const std::string writeId = next->writeId;
    const auto saved = [this, playerId, writeId, attempt](const json& record) {
        Player& player = players_[playerId];
        player.state = State::Idle;
        if (listener_.isRecord && !listener_.isRecord(record))
            return failedTry(playerId, writeId, {"MalformedAnswer"}, attempt);
        player.startAfresh();
        const KeptSave save = answered(writeId);
        if (listener_.saved)
            listener_.saved(save, record);
        send(playerId);
    };
    const auto failed = [this, playerId, writeId, attempt](const Error& error) {
        players_[playerId].state = State::Idle;
        failedTry(playerId, writeId, error, attempt);
    };
    player.connection->save(*this, next->origin, writeId, next->change, saved, failed);
}

KeptSave Outbox::answered(const std::string& writeId) {
    const auto save = std::ranges::find(saves_, writeId, &KeptSave::writeId);
    KeptSave answered = std::move(*save);
    saves_.erase(save);
    store_.drop(answered);
    return answered;
}

void Outbox::failedTry(const std::string& playerId, const std::string& writeId, const Error& error, int attempt) {
    Player& player = players_[playerId];
    // A try from before the last connect says nothing of the new connection, which is tried at once.
    if (attempt <= player.triesAtConnect)
        return send(playerId);
    const Retry retry = retryAfter(player.failures++, error, runtime::spread(0, 1));
    switch (retry.step) {
    case Retry::Step::End: {
        console("[Korvana Rovuv] The service refused a save for good, and it is not sent again: " + error.type);
        const KeptSave save = answered(writeId);
        if (listener_.refused)
            listener_.refused(save, error);
        return send(playerId);
    }
    case Retry::Step::Authenticate:
        return authenticate(playerId, attempt);
    case Retry::Step::Rename:
        if (const KeptSave* sent = find(writeId); sent && dropRepeats(*sent, error)) {
            // Its saves got through, as far as the repeats go.
            player.startAfresh();
            return send(playerId);
        }
        console("[Korvana Rovuv] The service asks for the device's saves under a new name: " + error.type);
        try {
            takeNewName(playerId);
        } catch (const StoreFailure& failure) {
            // They go again under the old name, and are asked for under a new one again.
            console(std::string("[Korvana Rovuv] The device could not rename its saves: ") + failure.what());
            return wait(playerId, error, waitAfter(player.failures, error, runtime::spread(0, 1)));
        }
        if (retry.seconds == 0)
            return send(playerId);
        return wait(playerId, error, retry.seconds);
    case Retry::Step::Wait:
        return wait(playerId, error, retry.seconds);
    }
}

bool Outbox::dropRepeats(const KeptSave& sent, const Error& error) {
    if (error.type != Error::sequenceBehind || !error.highest || !error.highestWriteId ||
        sent.origin.sequence > *error.highest)
        return false;
    const auto highest = std::ranges::find_if(saves_, [&](const KeptSave& save) {
        return save.playerId == sent.playerId && save.origin.device == sent.origin.device &&
               save.origin.sequence == *error.highest && save.writeId == *error.highestWriteId;
    });
    if (highest == saves_.end())
        return false;
    // As a player's saves under one name go one at a time and in order, the service has answered every one before it.
    const auto isUpTo = [playerId = highest->playerId, origin = highest->origin](const KeptSave& save) {
        return save.playerId == playerId && save.origin.device == origin.device && save.origin.sequence != 0 &&
               save.origin.sequence <= origin.sequence;
    };
    std::vector<KeptSave> repeats;
    for (auto save = saves_.begin(); save != saves_.end();) {
        if (!isUpTo(*save)) {
            ++save;
            continue;
        }
        store_.drop(*save);
        repeats.push_back(std::move(*save));
        save = saves_.erase(save);
    }
    console("[Korvana Rovuv] The service had applied " + std::to_string(repeats.size()) +
            " of the device's saves already, whose rows it still held");
    if (listener_.repeated)
        listener_.repeated(repeats);
    return true;
}

void Outbox::authenticate(const std::string& playerId, int attempt) {
    Player& player = players_[playerId];
    // The proof may have changed since the connect.
    player.state = Player::State::Authenticating;
    player.connection->authenticate(
        *this,
        [this, playerId] {
            players_[playerId].state = Player::State::Idle;
            send(playerId);
        },
        [this, playerId, attempt](const Error& error) {
            Player& player = players_[playerId];
            player.state = Player::State::Idle;
            if (attempt <= player.triesAtConnect)
                return send(playerId);
            // A proof that is not taken ends no save, whatever the answer.
            wait(playerId, error, waitAfter(player.failures++, error, runtime::spread(0, 1)));
        });
}

void Outbox::wait(const std::string& playerId, const Error& error, double seconds) {
    Player& player = players_[playerId];
    const double now = runtime::frameTime();
    player.due = now + seconds;
    waitUntilDue(playerId);
    const bool first = !player.failingSince;
    if (first)
        player.failingSince = now;
    if (!player.told || (player.toldToWait && !error.asksToWait())) {
        const double untilToldNow = untilTold(now - *player.failingSince, error);
        if (untilToldNow == 0 || first)
            stall(playerId, error, untilToldNow == 0);
        // An outage that lasts is told when it has, not at the first try after it.
        if (untilToldNow > 0 && untilToldNow < seconds)
            runtime::delay(*this, untilToldNow, [this, playerId, error, since = player.failingSince] {
                const Player& player = players_[playerId];
                if (!player.told && player.failingSince == since)
                    stall(playerId, error, true);
            });
    }
    // Whoever waits to read a record need not wait for the save.
    send(playerId);
}

void Outbox::stall(const std::string& playerId, const Error& error, bool tell) {
    Player& player = players_[playerId];
    player.told = player.told || tell;
    player.toldToWait = tell ? error.asksToWait() : player.toldToWait;
    if (listener_.stalled)
        listener_.stalled(playerId, error, tell);
}

void Outbox::waitUntilDue(const std::string& playerId) {
    Player& player = players_[playerId];
    player.state = Player::State::Waiting;
    runtime::delay(*this, std::max(0.0, player.due - runtime::frameTime()),
                   [this, playerId, generation = ++player.generation] {
                       Player& player = players_[playerId];
                       if (player.generation != generation || player.state != Player::State::Waiting)
                           return;
                       player.state = Player::State::Idle;
                       send(playerId);
                   });
}

} // namespace korvana::backend
