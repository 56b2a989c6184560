/*
 * Puts a proxy that spoils requests in front of a real service, and keeps books of its own to hold
 * the stored records against. The proxy asks admit about each request; admit picks a fault and
 * notes every save by its write id. notePaid tells of purchases, book pairs the noted saves with
 * the writes that the rules asked for and moves the accounts, and checkRecords compares those
 * accounts with the database, so it belongs after book. The mutex guards what admit shares with
 * the caller; the accounts and purchases are the caller's alone.
 */
#include "tools/monkey/backend.h"

#include "platform/runtime/temporary_folder.h"
#include "service/record_store.h"
#include "service/service.h"
#include "tests/support/fault_proxy/fault_proxy.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <utility>

namespace korvana::monkey {
namespace {

using test::Fault;

/// One write as the network saw it, however often it was sent: a write the game keeps goes again under its id.
struct Save {
    std::string player;
    std::string token;
    // Stays true once one sending has reached the service, whatever becomes of later ones.
    bool arrived = false;
    /// What the rules asked for, once it has been booked.
    std::optional<Write> write;
    // book walks all saves on each call, and this keeps it from adding one twice.
    bool counted = false;
};

struct Purchase {
    std::string buyer;
    double coins = 0;
    bool credited = false;
};

} // namespace

struct Backend::State {
    State(const std::filesystem::path& content, unsigned seed)
        : seed(seed), service(folder.path() / "records.sqlite", {.content = content}) {}

    /// Each path has its own dice, as requests for different paths arrive in no fixed order.
    Fault admit(const std::string& path, const std::string& body) {
        constexpr Fault faults[] = {Fault::Refuse, Fault::Garble, Fault::DropAnswer};
        const std::lock_guard lock(mutex);
        // try_emplace leaves a known path's generator where it stopped, so how one path's requests
        // fare does not hang on how many others came in between.
        std::mt19937& dice = diceOf.try_emplace(path, seed + std::hash<std::string>()(path)).first->second;
        const Fault fault = std::bernoulli_distribution(failureRate)(dice) ? faults[dice() % 3] : Fault::None;
        spoiled += fault != Fault::None;
        if (path.ends_with("/save")) {
            const auto request = nlohmann::json::parse(body);
            // A resend finds the entry of its first sending, so the player and token stay as first
            // noted and the id is queued for booking once.
            const auto [save, isNew] = saves.try_emplace(request.at("writeId"));
            if (isNew) {
                save->second.player = request.at("userId");
                save->second.token = request.value("/purchase/token"_json_pointer, "");
                unbooked.push_back(save->first);
            }
            // With DropAnswer the service has carried out the write and only the answer is lost,
            // so it counts. After a refused or garbled sending, a resend can still set this.
            save->second.arrived |= fault == Fault::None || fault == Fault::DropAnswer;
        }
        return fault;
    }

    // Opens the account at newPlayer on the first mention, even when the caller only wants to read
    // it.
    Sums& accountOf(const std::string& player) { return books.try_emplace(player, newPlayer).first->second; }

    const unsigned seed;
    std::map<std::string, Sums> books;
    std::map<std::string, Purchase> purchases;

    std::mutex mutex;
    double failureRate = 0;
    int spoiled = 0;
    std::map<std::string, std::mt19937> diceOf;
    /// By write id.
    std::map<std::string, Save> saves;
    /// In the order in which they were first sent.
    std::vector<std::string> unbooked;

    // Declared before the service and the database, which keep their file in it, so that it is
    // made before them and goes after them.
    runtime::TemporaryFolder folder;
    service::Service service;
    // A second connection to the service's own file: the checks read what was stored, not what the
    // service answers.
    std::unique_ptr<service::Database> database = service::openSqlite(folder.path() / "records.sqlite");
    service::RecordStore records{*database};
    // Last, so that it is the first to go: its rule calls admit, which needs the members above.
    test::FaultProxy network{service.address()};
};

Backend::Backend(const std::filesystem::path& content, unsigned seed) : state_(std::make_unique<State>(content, seed)) {
    state_->network.setRule(std::bind_front(&State::admit, state_.get()));
    std::ofstream(settings()) << nlohmann::json{{"serviceUrl", state_->network.address()}};
}

// Defined here because unique_ptr can delete a State only where that type is complete.
Backend::~Backend() = default;

std::filesystem::path Backend::settings() const {
    return state_->folder.path() / "settings.json";
}

void Backend::setFailureRate(double rate) {
    const std::lock_guard lock(state_->mutex);
    state_->failureRate = rate;
}

// Has to come before the book call that meets a save with this token, as book looks the purchase
// up.
void Backend::notePaid(const std::string& token, const std::string& buyer, double coins) {
    state_->purchases[token] = {buyer, coins};
}

// Pairs the new saves with due writes first, then adds up those that have arrived. With due writes
// A +50, B -10, A -20 and new saves from B and then A, B's save takes -10, A's takes +50, and A
// -20 stays in the queue.
void Backend::book(std::deque<Write>& due) {
    const std::lock_guard lock(state_->mutex);
    // Each player's writes are sent in the order in which they are due; another player's may come between.
    for (const std::string& writeId : std::exchange(state_->unbooked, {})) {
        Save& save = state_->saves.at(writeId);
        const auto next = std::ranges::find(due, save.player, &Write::player);
        // Any other save with a token offers an earlier purchase again.
        if (next != due.end() && next->token == save.token) {
            // Copied before the erase, which ends the life of what next points to.
            save.write = *next;
            due.erase(next);
        } else if (!state_->purchases.contains(save.token)) {
            throw Finding("the game sent a write that the rules do not ask for");
        }
    }
    // All saves, not just the new ones: one paired in an earlier call may have got through only
    // since then.
    for (auto& [writeId, save] : state_->saves) {
        // The exchange runs only for a save that has arrived; one that has not keeps its mark
        // unset and is looked at again next time.
        if (!save.arrived || std::exchange(save.counted, true))
            continue;
        if (save.write)
            state_->accountOf(save.write->player) += save.write->change;
        // Two saves may offer the same purchase, and only the first to be booked pays: 500 coins
        // offered twice add 500. They go to the buyer, who need not be the player whose save
        // carried the token.
        if (!save.token.empty()) {
            if (Purchase& purchase = state_->purchases.at(save.token); !std::exchange(purchase.credited, true))
                state_->accountOf(purchase.buyer).balance += purchase.coins;
        }
    }
}

// Call it when no request is under way: a write that arrives after book is in the record but not
// yet in the books.
void Backend::checkRecords() const {
    for (const auto& [player, booked] : state_->books) {
        const auto numbers = state_->records.find(player).value().numbers;
        if (const Sums stored{numbers[0], numbers[1]}; stored != booked)
            throw Finding(fmt::format("a record holds {}, and the tally {}", describe(stored), describe(booked)));
    }
}

Sums Backend::booked(const std::string& player) const {
    return state_->accountOf(player);
}

std::map<std::string, std::string> Backend::uncredited() const {
    std::map<std::string, std::string> buyers;
    for (const auto& [token, purchase] : state_->purchases)
        if (!purchase.credited)
            buyers[token] = purchase.buyer;
    return buyers;
}

int Backend::spoiledRequests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->spoiled;
}

} // namespace korvana::monkey
