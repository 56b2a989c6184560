#pragma once

#include "platform/backend/connections.h"
#include "platform/base/owner.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace korvana::backend {

/// A save and the id under which the service carries it out once, however often it comes.
struct KeptSave {
    std::string playerId;
    std::string writeId;
    RecordChange change;
    /// Its place among every save that the store has kept; 0 while it is kept in memory only.
    std::int64_t sequence = 0;
};

/// What the outbox found that it could not deliver when it opened its store.
struct OutboxDamage {
    /// Saves that could not be read, set aside in the store's table "setAside" (or, from the older file, beside it).
    int setAside = 0;
    /// The store itself was damaged or emptied and has been set aside as "<name>.damaged"; what it held that could
    /// still be read is delivered.
    bool storeReplaced = false;

    bool any() const { return setAside > 0 || storeReplaced; }
};

/// Every save that the service has not answered yet. Each is one row of a SQLite store of its own, written in its own
/// transaction before `keep` returns: no end of the process undoes it, and a power cut only the last moment, since the
/// disk is waited for on the files' thread right after. A player's saves go one at a time, in the order in which they
/// were made, whatever connects between them, each the next only once the one before has been applied or refused for
/// good. A save that does not get through is sent again on a timer, later each time and never in step with other
/// devices, or when the service said when, and at once when its player connects again.
class Outbox : public Owner {
public:
    static constexpr auto file = "app-storage:/outbox.sqlite";
    /// Where devices kept their saves before; moved into the store once.
    static constexpr auto formerFile = "app-storage:/keptSaves.json";

    /// How the game hears what became of a save that it handed over. Each is called in a later turn.
    struct Listener {
        /// Whether an answer holds a record that the game can read; one that does not has not answered the save.
        std::function<bool(const nlohmann::json& record)> isRecord;
        /// The service applied it, and this is the record after it.
        std::function<void(const KeptSave&, const nlohmann::json& record)> saved;
        /// The service will never apply it: it is dropped.
        std::function<void(const KeptSave&, const Error&)> refused;
        /// It did not get through, and stays kept to be sent again. Told once, until one of that player's saves gets
        /// through or they connect again.
        std::function<void(const std::string& playerId, const Error&)> stalled;
    };

    /// Opens the store, or makes it. Damage is set aside, never deleted, and told by `damage()`.
    Outbox();
    ~Outbox();

    void listen(Listener listener) { listener_ = std::move(listener); }

    /// What opening the store set aside; told to the player once.
    const OutboxDamage& damage() const { return damage_; }
    void forgetDamage() { damage_ = {}; }

    /// Which store this is, as the service knows its saves: 32 small hexadecimal digits, new with every new store.
    const std::string& device() const { return device_; }

    struct Kept {
        std::string writeId;
        /// False when the store could not be written (a full disk): the save is held in memory until `storeHeld`.
        bool stored = false;
        /// Why not: for want of room, or another failure of the disk, in its own words.
        bool noRoom = false;
        std::string reason;
    };
    /// Keeps a save for the connection's player and sends it in its turn.
    Kept keep(const PlayerConnection& connection, RecordChange change);
    /// Writes the saves that only memory holds, in order; false while there is still no room for them.
    bool storeHeld();

    /// The way to that player's record from now on. What is theirs is sent at once, whatever the timer had to go.
    void connected(const PlayerConnection& connection);

    /// Calls `read` once none of that player's saves is on its way, and sends none of them until it calls `resume`: a
    /// record that it reads then holds every answered save of theirs and none of the unanswered ones, but those whose
    /// answer was lost.
    void whileQuiet(const std::string& playerId, std::function<void(Done resume)> read);

    /// That player's saves that are still unanswered, in the order in which they were made.
    std::vector<const KeptSave*> unansweredOf(const std::string& playerId) const;
    std::size_t unanswered(const std::string& playerId) const;
    /// Nullptr once it has been answered.
    const KeptSave* find(const std::string& writeId) const;

    /// How many saves a store holds, without opening it for use: for tools that look at a device's folder.
    static std::size_t countIn(const std::filesystem::path& store);

private:
    struct Store;
    struct Player {
        enum class State {
            /// Nothing of theirs is on its way: the next save goes when there is one and a connection.
            Idle,
            /// A save is on its way.
            Sending,
            /// The proof is shown again, and the save goes after it.
            Authenticating,
            /// A save that did not get through waits for its time, `due` on the frame clock.
            Waiting,
            /// A record is being read, and no save goes until it has been.
            Reading,
        };
        std::optional<PlayerConnection> connection;
        State state = State::Idle;
        /// When the save that is waiting may go again; a read that comes between does not move it.
        double due = 0;
        /// Failed tries since a save of theirs got through or they connected: the policy's count.
        int failures = 0;
        /// They have heard that their saves are stalled, since one got through or they connected.
        bool told = false;
        /// Moves on with each wait, so that a wait that a connect cut short does nothing when its time comes.
        int generation = 0;
        /// Tries started, and how many had started at the last connect.
        int tries = 0;
        int triesAtConnect = 0;
        /// What waits to read a record.
        std::deque<std::function<void(Done resume)>> readers;
    };
    struct Syncer;

    /// Opens the store, or makes it, and reads what it keeps. Throws when the disk allows neither.
    void open();
    void moveFormerFileIn(std::deque<KeptSave>& kept);
    void send(const std::string& playerId);
    /// Drops it from the store and gives it back.
    KeptSave answered(const std::string& writeId);
    /// Does what the retry policy says after the failure of that try.
    void failedTry(const std::string& playerId, const std::string& writeId, const Error& error, int attempt);
    /// Keeps that player's saves back for so long, and tells them once that their saves do not get through.
    void wait(const std::string& playerId, const Error& error, double seconds);
    /// Keeps them back until the time that is `due`.
    void waitUntilDue(const std::string& playerId);
    /// The proof is shown again, and then the save.
    void authenticate(const std::string& playerId, int attempt);
    void syncSoon();
    /// Appends the save's row, in a transaction of its own unless one is open, and gives it its sequence. Throws
    /// StoreError.
    void storeRow(KeptSave& save);

    std::unique_ptr<Store> store_;
    std::shared_ptr<Syncer> syncer_;
    std::string device_;
    OutboxDamage damage_;
    /// In the order in which they were made; those held in memory only come last.
    std::deque<KeptSave> saves_;
    /// How many of them memory alone holds.
    std::size_t held_ = 0;
    std::map<std::string, Player> players_;
    Listener listener_;
    bool syncDue_ = false;
    /// The sequences of answered saves whose rows are still to go.
    std::vector<std::int64_t> drops_;
};

} // namespace korvana::backend
