#pragma once

#include "platform/backend/connections.h"
#include "platform/backend/outbox_store.h"
#include "platform/base/owner.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace korvana::backend {

/// Every save that the service has not answered yet, and when each goes. Each is a row of the device's store, written
/// before `keep` returns, and goes out only once the store has it on the disk. A player's saves go one at a time, in
/// the order in which they were made, whatever connects between them, each the next only once the one before has been
/// applied or refused for good, by the service's own words alone. What becomes of a save that does not get through is
/// the retry policy's to say (retry_policy.h): it is sent again on a timer, later each time, never in step with other
/// devices and never sooner than an answer's Retry-After, and at once when its player connects again. When the service
/// finds that the store's numbers went back, or its name another proof's, the store takes a new name and that player's
/// saves go again under it; but a store that still holds the save that the service names as its highest did not go
/// back, and the rows up to it, which a kill left before their drop, were answered.
class Outbox : public Owner {
public:
    static constexpr auto file = OutboxStore::file;

    /// How the game hears what became of a save that it handed over. Each is called in a later turn.
    struct Listener {
        /// Whether an answer holds a record that the game can read; one that does not has not answered the save.
        std::function<bool(const nlohmann::json& record)> isRecord;
        /// The service applied it, and this is the record after it.
        std::function<void(const KeptSave&, const nlohmann::json& record)> saved;
        /// The service had applied these already, and said so without the record: they are dropped.
        std::function<void(const std::vector<KeptSave>&)> repeated;
        /// The service will never apply it: it is dropped.
        std::function<void(const KeptSave&, const Error&)> refused;
        /// It did not get through, and stays kept to be sent again: called at the first failed try since one of that
        /// player's saves got through or they connected, with `tell` as the retry policy's `untilTold` decides. If
        /// they were not told then, it is called once more, with `tell`, when they are: at a failure that asks for
        /// no patience, or once their saves have failed for about half a minute, whatever the answers asked. An
        /// outage told by an answer that asked for patience is told once more at a failure that does not ask.
        std::function<void(const std::string& playerId, const Error&, bool tell)> stalled;
    };

    /// Opens the store, or makes it. Damage is set aside, never deleted, and told by `damage()`.
    Outbox();
    ~Outbox();

    void listen(Listener listener) { listener_ = std::move(listener); }

    /// What opening the store set aside; told to the player once.
    const OutboxDamage& damage() const { return damage_; }
    void forgetDamage() { damage_ = {}; }

    /// The name under which the store keeps new saves, as the service knows them: 32 small hexadecimal digits, new
    /// with every new store and whenever the service finds that the store's numbers went back.
    const std::string& device() const { return store_.name(); }
    /// Why the store could not be opened or written, the last time it could not.
    const StoreProblem& problem() const { return problem_; }

    struct Kept {
        std::string writeId;
        /// False when the store could not be written (a full disk, another program's lock): the save is held in
        /// memory until `storeHeld`.
        bool stored = false;
        /// Why not, in its own words.
        StoreProblem problem;
    };
    /// Whether a save that the store cannot take is held in memory until it can.
    enum class Holding {
        /// It is, and goes once the store has it: coins that the screen has shown.
        InMemory,
        /// It is not made at all, and nothing of it is sent: a change that the game can still take back, as a stake
        /// whose spin has not started.
        StoreOnly,
    };
    /// Keeps a save for the connection's player and sends it in its turn.
    Kept keep(const PlayerConnection& connection, RecordChange change, Holding holding = Holding::InMemory);
    /// Opens the store again if a write failed, and writes the saves that only memory holds, in order; false while
    /// it still cannot, and `problem()` says why.
    bool storeHeld();

    /// The store's numbers are behind what the service has applied, or its name is another proof's: that player's
    /// unanswered saves go again under a new name, in order, each with its own write id and a new number.
    void takeNewName(const std::string& playerId);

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
    static std::size_t countIn(const std::filesystem::path& store) { return OutboxStore::countIn(store); }

private:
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
        /// When the first of those failed, on the frame clock.
        std::optional<double> failingSince;
        /// They have heard that their saves are stalled, since one got through or they connected; and whether only
        /// as an outage that asks for patience, after which a lost connection is still told.
        bool told = false;
        bool toldToWait = false;
        /// Moves on with each wait, so that a wait that a connect cut short does nothing when its time comes.
        int generation = 0;
        /// Tries started, and how many had started at the last connect.
        int tries = 0;
        int triesAtConnect = 0;
        /// What waits to read a record.
        std::deque<std::function<void(Done resume)>> readers;

        /// A save of theirs got through, or they connected: whatever failed before is forgotten.
        void startAfresh() {
            failures = 0;
            failingSince.reset();
            told = false;
            toldToWait = false;
        }
    };
    /// Opens the store, or makes it, and reads what it keeps. Throws StoreFailure when the disk allows neither.
    void open();
    /// After the store was opened again: memory knows which saves are unanswered, the store which of them it holds.
    void reconcile(OutboxStore::Contents contents);
    void send(const std::string& playerId);
    /// Drops it from the store and gives it back.
    KeptSave answered(const std::string& writeId);
    /// Drops the saves that the service's highest shows were answered, where the store holds that save's row and the
    /// one sent is among them; false otherwise, when the store's numbers went back or the service knows no write id.
    bool dropRepeats(const KeptSave& sent, const Error& error);
    /// Does what the retry policy says after the failure of that try.
    void failedTry(const std::string& playerId, const std::string& writeId, const Error& error, int attempt);
    /// Keeps that player's saves back for so long, and tells them once, when the retry policy says so, that their
    /// saves do not get through.
    void wait(const std::string& playerId, const Error& error, double seconds);
    /// Tells the listener that the player's saves are stalled, and whether the player is to hear of it now.
    void stall(const std::string& playerId, const Error& error, bool tell);
    /// Keeps them back until the time that is `due`.
    void waitUntilDue(const std::string& playerId);
    /// The proof is shown again, and then the save.
    void authenticate(const std::string& playerId, int attempt);

    OutboxStore store_;
    OutboxDamage damage_;
    StoreProblem problem_;
    /// In the order in which they were made; those held in memory only come last.
    std::deque<KeptSave> saves_;
    /// How many of them memory alone holds.
    std::size_t held_ = 0;
    /// The store has been read once: what it holds that memory does not was answered in this run.
    bool read_ = false;
    std::map<std::string, Player> players_;
    Listener listener_;
};

} // namespace korvana::backend
