#include "service/record_api.h"

#include "service/http_server.h"
#include "service/record_store.h"
#include "service/refusal.h"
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

void require(bool wellFormed) {
    if (!wellFormed)
        throw Refusal::malformed();
}

/// Whether `text` is `length` characters of `alphabet`.
bool isWord(std::string_view text, std::size_t length,
            std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz") {
    return text.size() == length && text.find_first_not_of(alphabet) == text.npos;
}

std::string readKey(const json& value) {
    const std::string key = value;
    require(key.starts_with("kv") && isWord(key, templateKey.size()));
    return key;
}

double readNumber(const json& value, bool whole) {
    require(value.is_number());
    const double number = value;
    require(std::abs(number) <= (whole ? largestWhole : largestNumber) && (!whole || number == std::trunc(number)));
    return number;
}

void readGroup(const json& object, std::string_view group, SomeMembers& values) {
    require(object.is_object());
    for (const auto& item : object.items()) {
        const auto member = std::ranges::find_if(
            members, [&](const Member& known) { return known.group == group && known.name == item.key(); });
        if (member != members.end()) {
            values[member - members.begin()] = readNumber(item.value(), member->whole);
        } else {
            require(group.empty() && !item.key().empty() && std::ranges::count(members, item.key(), &Member::group));
            readGroup(item.value(), item.key(), values);
        }
    }
}

/// Reads an object in the shape of a record. Anything in it but the record's numbers is refused.
SomeMembers readMembers(const json& parent, const char* name) {
    SomeMembers values;
    if (const auto object = parent.find(name); object != parent.end())
        readGroup(*object, "", values);
    return values;
}

PurchaseCredit readPurchase(const json& object) {
    const PurchaseCredit purchase{object.at("token"), readNumber(object.at("coins"), false)};
    require(!purchase.token.empty() && purchase.token.size() <= longestPurchaseToken && purchase.coins > 0 &&
            std::ranges::all_of(purchase.token, [](char character) { return character > ' ' && character <= '~'; }));
    return purchase;
}

/// A device's place comes whole or not at all. Its sequence is a whole number that a double holds exactly.
std::optional<DevicePlace> readPlace(const json& request) {
    constexpr std::size_t deviceLength = 32;
    constexpr double firstInexact = 0x1p53;
    const auto device = request.find("device");
    const auto sequence = request.find("sequence");
    if (device == request.end() && sequence == request.end())
        return std::nullopt;
    require(device != request.end() && sequence != request.end() && device->is_string() && sequence->is_number());
    const double number = *sequence;
    require(number >= 1 && number < firstInexact && number == std::trunc(number));
    DevicePlace place{device->get<std::string>(), static_cast<std::int64_t>(number)};
    require(isWord(place.device, deviceLength, "0123456789abcdef"));
    return place;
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

    void admit(const json& request) const {
        const std::string game = request.at("gameId");
        if (request.at("connectionId") != "public" || (!gameId.empty() && game != gameId))
            throw Refusal::unknownGame();
    }

    std::string socialIdOf(const json& request) const {
        const auto socialId = verifyToken(request.at("socialToken"));
        if (!socialId)
            throw Refusal::invalidToken();
        return *socialId;
    }

    Caller callerOf(const json& request) const {
        Caller caller{.playerId = readKey(request.at("userId"))};
        if (request.contains("secret")) {
            const std::string secret = request.at("secret");
            require(isWellFormedSecret(secret));
            caller.secretHash = hashSecret(secret);
        }
        if (request.contains("socialToken"))
            caller.socialId = socialIdOf(request);
        return caller;
    }

    /// An operation that names a social id must come with that account's token, and one that names none without.
    static void requireSocialId(const json& named, const std::optional<std::string>& proven) {
        if (named.get<std::string>() != proven.value_or(""))
            throw Refusal::invalidToken();
    }

    json connect(const json&) const { return json::object(); }

    /// Of a stranger's record, a look-up learns only what the start of a session needs.
    json find(const json& request) const {
        const auto record = store.find(readKey(request.at("key")));
        return {{"exists", record.has_value()}, {"linked", record && !record->fbId.empty()}};
    }

    json findByFbId(const json& request) const {
        const std::string socialId = socialIdOf(request);
        requireSocialId(request.at("fbId"), socialId);
        const auto key = store.findKeyByFbId(socialId);
        return {{"key", key ? json(*key) : json()}};
    }

    /// Only the secret is shown, and only what it proves is answered: a name alone finds nothing.
    json findBySecret(const json& request) const {
        const std::string secret = request.at("secret");
        require(isWellFormedSecret(secret));
        const json& given = request.value("named", json::array());
        std::array<std::optional<std::string>, 2> named;
        require(given.is_array() && given.size() <= named.size());
        for (std::size_t index = 0; index < given.size(); ++index)
            named[index] = readKey(given[index]);
        const auto key = store.findKeyProvedBy(hashSecret(secret), named);
        return {{"key", key ? json(*key) : json()}};
    }

    json loadTemplate(const json&) const {
        const auto record = store.find(std::string(templateKey));
        if (!record)
            throw Refusal::notFound();
        return answerWith(*record);
    }

    json authenticate(const json& request) const {
        store.authenticate(callerOf(request));
        return json::object();
    }

    json create(const json& request) const {
        const Caller caller = callerOf(request);
        json record = request.at("record");
        requireSocialId(record.value("fbId", ""), caller.socialId);
        record.erase("fbId");
        SomeMembers given;
        readGroup(record, "", given);
        return answerWith(store.create(caller, given));
    }

    json load(const json& request) const { return answerWith(store.load(callerOf(request))); }

    json loadOrCreate(const json& request) const { return answerWith(store.loadOrCreate(callerOf(request))); }

    static Change changeOf(const json& request) {
        Change change{request.at("writeId"), readMembers(request, "set"), readMembers(request, "add")};
        require(isWord(change.writeId, 16));
        if (request.contains("purchase"))
            change.purchase = readPurchase(request.at("purchase"));
        change.place = readPlace(request);
        return change;
    }

    json save(const json& request) const {
        const Change change = changeOf(request);
        return answerWith(store.save(callerOf(request), change));
    }

    /// As save(), from the connection's own thread: what the save waits for is waited for there with no thread, where
    /// the store can, and else on the workers.
    void saveWithoutWaiting(json body, const HttpServer::Answering& answering) const {
        admit(body);
        const auto request = std::make_shared<const json>(std::move(body));
        const auto onWorkers = [this, request] { return withRoom([&] { return save(*request); }); };
        // A social sign-in's token is verified where that may wait.
        if (request->contains("socialToken"))
            return answering.onWorkers(onWorkers);
        const Change change = changeOf(*request);
        const bool started = store.saveWithoutWaiting(
            callerOf(*request), change, answering.executor,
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

    json link(const json& request) const {
        const Caller caller = callerOf(request);
        requireSocialId(request.at("fbId"), caller.socialId);
        store.link(caller);
        return json::object();
    }
};

constexpr std::pair<std::string_view, json (RecordApi::*)(const json&) const> operations[] = {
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
        server.post("/records/" + std::string(name), [api, operation = operation](const json& request) {
            api->admit(request);
            return api->withRoom([&] { return (*api.*operation)(request); });
        });
    }
    // The most frequent of them all, which goes to the workers only when it must.
    server.postPrompt("/records/save", [api](json request, const HttpServer::Answering& answering) {
        api->saveWithoutWaiting(std::move(request), answering);
    });
}

} // namespace korvana::service
