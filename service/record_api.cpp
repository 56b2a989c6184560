#include "service/record_api.h"

#include "service/http_server.h"
#include "service/record_store.h"
#include "service/refusal.h"
#include "service/request_body.h"
#include "service/secrets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace korvana::service {
namespace {

using nlohmann::json;

/// Far below where doubles stop counting single coins.
constexpr double largestNumber = 1e15;
constexpr double largestWhole = 2147483647;
constexpr std::size_t longestPurchaseToken = 512;

using body::require;

/// Whether `text` is `length` characters of `alphabet`.
bool isWord(std::string_view text, std::size_t length,
            std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz") {
    return text.size() == length && text.find_first_not_of(alphabet) == text.npos;
}

std::string readKey(const body::Value& value) {
    std::string key = body::textOf(value);
    require(key.starts_with("kv") && isWord(key, templateKey.size()));
    return key;
}

double readNumber(const body::Value& value, bool whole) {
    const double number = body::numberOf(value);
    require(std::abs(number) <= (whole ? largestWhole : largestNumber) && (!whole || number == std::trunc(number)));
    return number;
}

/// Reads the numbers of an object in the shape of a record, or of one of its groups. A member named `skipped` is left
/// to the caller.
void readGroup(const body::Value& value, std::string_view group, SomeMembers& values, std::string_view skipped = {}) {
    for (const auto [name, item] : body::objectOf(value)) {
        if (!skipped.empty() && name == skipped)
            continue;
        const auto member = std::ranges::find_if(
            members, [&](const Member& known) { return known.group == group && known.name == name; });
        if (member != members.end()) {
            values[member - members.begin()] = readNumber(item, member->whole);
        } else {
            require(group.empty() && !name.empty() && std::ranges::count(members, name, &Member::group));
            readGroup(item, name, values);
        }
    }
}

/// Reads an object in the shape of a record. Anything in it but the record's numbers is refused.
SomeMembers readMembers(const body::Object& parent, std::string_view name) {
    SomeMembers values;
    if (const auto object = body::find(parent, name))
        readGroup(*object, "", values);
    return values;
}

PurchaseCredit readPurchase(const body::Value& value) {
    const body::Object object = body::objectOf(value);
    const PurchaseCredit purchase{body::textAt(object, "token"), readNumber(body::at(object, "coins"), false)};
    require(!purchase.token.empty() && purchase.token.size() <= longestPurchaseToken && purchase.coins > 0 &&
            std::ranges::all_of(purchase.token, [](char character) { return character > ' ' && character <= '~'; }));
    return purchase;
}

/// A device's place comes whole or not at all. Its sequence is a whole number that a double holds exactly.
std::optional<DevicePlace> readPlace(const body::Object& request) {
    constexpr std::size_t deviceLength = 32;
    constexpr double firstInexact = 0x1p53;
    const auto device = body::find(request, "device");
    const auto sequence = body::find(request, "sequence");
    if (!device && !sequence)
        return std::nullopt;
    require(device && sequence);
    const double number = body::numberOf(*sequence);
    require(number >= 1 && number < firstInexact && number == std::trunc(number));
    DevicePlace place{body::textOf(*device), static_cast<std::int64_t>(number)};
    require(isWord(place.device, deviceLength, "0123456789abcdef"));
    return place;
}

/// What a request shows of its caller, before a social sign-in's token is verified, which may wait.
struct Shown {
    std::string playerId;
    std::optional<std::string> secretHash;
    std::optional<std::string> socialToken;
};

Shown shownBy(const body::Object& request) {
    Shown shown{.playerId = readKey(body::at(request, "userId"))};
    if (const auto secret = body::find(request, "secret")) {
        const std::string text = body::textOf(*secret);
        require(isWellFormedSecret(text));
        shown.secretHash = hashSecret(text);
    }
    if (const auto token = body::find(request, "socialToken"))
        shown.socialToken = body::textOf(*token);
    return shown;
}

json answerWith(const Record& record) {
    json object{{"fbId", record.fbId}};
    for (std::size_t index = 0; index < members.size(); ++index) {
        const Member& member = members[index];
        json& value = (member.group.empty() ? object : object[member.group])[member.name];
        value = member.whole ? json(static_cast<std::int64_t>(record.numbers[index])) : json(record.numbers[index]);
    }
    json answer;
    answer["record"] = std::move(object);
    return answer;
}

/// The operations, from JSON to the store and back.
struct RecordApi {
    RecordStore& store;
    std::string gameId;
    TokenVerifier verifyToken;
    FailureLog log;
    bool onPlayersDevice;

    /// Runs an operation. A full disk is the player's to free on their own device, and elsewhere an operator's.
    template <typename Operation>
    json withRoom(const Operation& operation) const {
        // Long enough for an operator to have been called.
        constexpr int secondsForRoom = 60;
        try {
            return operation();
        } catch (const SqlNoRoom& error) {
            log ? log(error.what()) : fmt::print(stderr, "korvana-service: {}\n", error.what());
            throw onPlayersDevice ? Refusal::noRoom() : Refusal::unavailable(secondsForRoom);
        }
    }

    void admit(const body::Object& request) const {
        const std::string game = body::textAt(request, "gameId");
        // Any connection but the public one is unknown, whatever it is.
        std::string_view connection;
        if (body::at(request, "connectionId").get_string().get(connection) || connection != "public" ||
            (!gameId.empty() && game != gameId))
            throw Refusal::unknownGame();
    }

    std::string socialIdOf(const std::string& token) const {
        const auto socialId = verifyToken(token);
        if (!socialId)
            throw Refusal::invalidToken();
        return *socialId;
    }

    /// Verifies the caller's social sign-in, where one is shown.
    Caller callerOf(const Shown& shown) const {
        Caller caller{.playerId = shown.playerId, .secretHash = shown.secretHash};
        if (shown.socialToken)
            caller.socialId = socialIdOf(*shown.socialToken);
        return caller;
    }

    Caller callerOf(const body::Object& request) const { return callerOf(shownBy(request)); }

    /// An operation that names a social id must come with that account's token, and one that names none without.
    static void requireSocialId(std::string_view named, const std::optional<std::string>& proven) {
        if (named != proven.value_or(""))
            throw Refusal::invalidToken();
    }

    json connect(const body::Object&) const { return json::object(); }

    /// Of a stranger's record, a look-up learns only what the start of a session needs.
    json find(const body::Object& request) const {
        const auto record = store.find(readKey(body::at(request, "key")));
        return {{"exists", record.has_value()}, {"linked", record && !record->fbId.empty()}};
    }

    json findByFbId(const body::Object& request) const {
        const std::string socialId = socialIdOf(body::textAt(request, "socialToken"));
        requireSocialId(body::textAt(request, "fbId"), socialId);
        const auto key = store.findKeyByFbId(socialId);
        return {{"key", key ? json(*key) : json()}};
    }

    /// Only the secret is shown, and only what it proves is answered: a name alone finds nothing.
    json findBySecret(const body::Object& request) const {
        const std::string secret = body::textAt(request, "secret");
        require(isWellFormedSecret(secret));
        std::array<std::optional<std::string>, 2> named;
        if (const auto given = body::find(request, "named")) {
            simdjson::dom::array keys;
            require(!given->get_array().get(keys) && keys.size() <= named.size());
            std::size_t index = 0;
            for (const body::Value key : keys)
                named[index++] = readKey(key);
        }
        const auto key = store.findKeyProvedBy(hashSecret(secret), named);
        return {{"key", key ? json(*key) : json()}};
    }

    json loadTemplate(const body::Object&) const {
        const auto record = store.find(std::string(templateKey));
        if (!record)
            throw Refusal::notFound();
        return answerWith(*record);
    }

    json authenticate(const body::Object& request) const {
        store.authenticate(callerOf(request));
        return json::object();
    }

    json create(const body::Object& request) const {
        const Caller caller = callerOf(request);
        const body::Value record = body::at(request, "record");
        const auto fbId = body::find(body::objectOf(record), "fbId");
        requireSocialId(fbId ? body::textOf(*fbId) : "", caller.socialId);
        SomeMembers given;
        readGroup(record, "", given, "fbId");
        return answerWith(store.create(caller, given));
    }

    json load(const body::Object& request) const { return answerWith(store.load(callerOf(request))); }

    json loadOrCreate(const body::Object& request) const { return answerWith(store.loadOrCreate(callerOf(request))); }

    static Change changeOf(const body::Object& request) {
        Change change{body::textAt(request, "writeId"), readMembers(request, "set"), readMembers(request, "add")};
        require(isWord(change.writeId, 16));
        if (const auto purchase = body::find(request, "purchase"))
            change.purchase = readPurchase(*purchase);
        change.place = readPlace(request);
        return change;
    }

    /// Saves on the connection's own thread, from its body read there whole: what the save waits for is waited for
    /// there with no thread, where the store can, and else on the workers.
    void save(const body::Object& request, const HttpServer::Answering& answering) const {
        admit(request);
        const auto shown = std::make_shared<const Shown>(shownBy(request));
        const auto change = std::make_shared<const Change>(changeOf(request));
        const auto onWorkers = [this, shown, change] {
            return withRoom([&] { return answerWith(store.save(callerOf(*shown), *change)); });
        };
        // A social sign-in's token is verified where that may wait.
        if (shown->socialToken)
            return answering.onWorkers(onWorkers);
        const bool started = store.saveWithoutWaiting(
            callerOf(*shown), *change, answering.executor,
            [this, answering, onWorkers](std::exception_ptr failure, std::optional<Record> record) {
                if (!failure && !record)
                    return answering.onWorkers(onWorkers);
                answering.now([this, failure, record] {
                    return withRoom([&] {
                        if (failure)
                            std::rethrow_exception(failure);
                        return answerWith(*record);
                    });
                });
            });
        if (!started)
            answering.onWorkers(onWorkers);
    }

    json link(const body::Object& request) const {
        const Caller caller = callerOf(request);
        requireSocialId(body::textAt(request, "fbId"), caller.socialId);
        store.link(caller);
        return json::object();
    }
};

constexpr std::pair<std::string_view, json (RecordApi::*)(const body::Object&) const> operations[] = {
    {"connect", &RecordApi::connect},
    {"find", &RecordApi::find},
    {"find-by-fb-id", &RecordApi::findByFbId},
    {"find-by-secret", &RecordApi::findBySecret},
    {"template", &RecordApi::loadTemplate},
    {"authenticate", &RecordApi::authenticate},
    {"create", &RecordApi::create},
    {"load", &RecordApi::load},
    {"load-or-create", &RecordApi::loadOrCreate},
    {"link", &RecordApi::link},
};

} // namespace

void serveRecords(HttpServer& server, RecordStore& store, RecordsSetting setting) {
    const auto api =
        std::make_shared<const RecordApi>(RecordApi{store, std::move(setting.gameId), std::move(setting.verifyToken),
                                                    std::move(setting.log), setting.onPlayersDevice});
    for (const auto& [name, operation] : operations) {
        server.post("/records/" + std::string(name), [api, operation = operation](const body::Object& request) {
            api->admit(request);
            return api->withRoom([&] { return (*api.*operation)(request); });
        });
    }
    // The most frequent of them all, which goes to the workers only when it must.
    server.postPrompt("/records/save", [api](const body::Object& request, const HttpServer::Answering& answering) {
        api->save(request, answering);
    });
}

} // namespace korvana::service
