/*
 * Turns each operation on a record into one JSON request, and the answer back into a typed value.
 * The public methods choose the operation's name and the members it needs; those of a player pass
 * theirs through withCredentials() first. All of them end in call(), most by way of a helper that
 * knows one shape of answer, tests for it and unwraps it. Nothing changes in a connection along
 * the way, so calls do not depend on each other here.
 */
#include "platform/backend/connections.h"

namespace korvana::backend {
namespace {

using nlohmann::json;

// Takes the request by value, so that it can add to it. An empty `isSound` lets exchange() accept
// any JSON object.
void call(const Owner& owner, const Endpoint& endpoint, const std::string& operation, json request,
          std::function<bool(const json&)> isSound, std::function<void(const json&)> done, Failed failed) {
    request["gameId"] = endpoint.gameId;
    request["connectionId"] = "public";
    // The operation is the last part of the path: "save" goes to "/records/save" below the
    // endpoint's address.
    exchange(owner, endpoint.address + "/records/" + operation, request, std::move(isSound), std::move(done),
             std::move(failed));
}

void callForDone(const Owner& owner, const Endpoint& endpoint, const std::string& operation, json request, Done done,
                 Failed failed) {
    // No test of the answer is passed, so even `{}` counts as done, and what it holds is dropped.
    call(
        owner, endpoint, operation, std::move(request), {}, [done = std::move(done)](const json&) { done(); },
        std::move(failed));
}

void callForRecord(const Owner& owner, const Endpoint& endpoint, const std::string& operation, json request,
                   RecordDone done, Failed failed) {
    // A missing "record" makes at() throw, which exchange() takes as an unsound answer, so `done`
    // can unwrap it without another test. The record that `done` gets is part of the parsed answer
    // and lives only as long as the callback runs: copy what is to be kept.
    call(
        owner, endpoint, operation, std::move(request),
        [](const json& answer) { return answer.at("record").is_object(); },
        [done = std::move(done)](const json& answer) { done(answer.at("record")); }, std::move(failed));
}

void callForKey(const Owner& owner, const Endpoint& endpoint, const std::string& operation, json request,
                std::function<void(const std::optional<std::string>&)> done, Failed failed) {
    // A null key is a sound answer and becomes nullopt, meaning that there is none. A missing key
    // is a failure instead, so that a broken answer is not taken for "no such record".
    call(
        owner, endpoint, operation, std::move(request),
        [](const json& answer) { return answer.at("key").is_null() || answer.at("key").is_string(); },
        [done = std::move(done)](const json& answer) {
            const json& key = answer.at("key");
            done(key.is_null() ? std::nullopt : std::optional(key.get<std::string>()));
        },
        std::move(failed));
}

} // namespace

void LookUpConnection::authenticate(const Owner& owner, Done done, Failed failed) const {
    callForDone(owner, endpoint_, "connect", json::object(), std::move(done), std::move(failed));
}

void LookUpConnection::find(const Owner& owner, const std::string& key, std::function<void(RecordSummary)> done,
                            Failed failed) const {
    // Both members must be there: `{"exists": false}` alone fails, and is not read as a record
    // that is not linked. The test also keeps the conversions to bool in `done` from throwing.
    call(
        owner, endpoint_, "find", {{"key", key}},
        [](const json& answer) { return answer.at("exists").is_boolean() && answer.at("linked").is_boolean(); },
        [done](const json& answer) {
            done({answer.at("exists"), answer.at("linked")});
        },
        std::move(failed));
}

void LookUpConnection::findByFbId(const Owner& owner, const std::string& fbId, const std::string& socialToken,
                                  std::function<void(const std::optional<std::string>&)> done, Failed failed) const {
    callForKey(owner, endpoint_, "find-by-fb-id", {{"fbId", fbId}, {"socialToken", socialToken}}, std::move(done),
               std::move(failed));
}

void LookUpConnection::findBySecret(const Owner& owner, const std::string& secret,
                                    const std::vector<std::string>& named,
                                    std::function<void(const std::optional<std::string>&)> done, Failed failed) const {
    // The names go as an array in the caller's order, on which the choice of the first proved one
    // rests. An empty list is sent as `[]`.
    callForKey(owner, endpoint_, "find-by-secret", {{"secret", secret}, {"named", named}}, std::move(done),
               std::move(failed));
}

void LookUpConnection::loadTemplate(const Owner& owner, RecordDone done, Failed failed) const {
    callForRecord(owner, endpoint_, "template", json::object(), std::move(done), std::move(failed));
}

void PlayerConnection::authenticate(const Owner& owner, Done done, Failed failed) const {
    callForDone(owner, endpoint_, "authenticate", withCredentials(), std::move(done), std::move(failed));
}

void PlayerConnection::create(const Owner& owner, const json& record, RecordDone done, Failed failed) const {
    // The record has a member of its own, so that none of its members can clash with the
    // credentials beside it.
    callForRecord(owner, endpoint_, "create", withCredentials({{"record", record}}), std::move(done),
                  std::move(failed));
}

void PlayerConnection::load(const Owner& owner, RecordDone done, Failed failed) const {
    callForRecord(owner, endpoint_, "load", withCredentials(), std::move(done), std::move(failed));
}

void PlayerConnection::loadOrCreate(const Owner& owner, RecordDone done, Failed failed) const {
    callForRecord(owner, endpoint_, "load-or-create", withCredentials(), std::move(done), std::move(failed));
}

void PlayerConnection::save(const Owner& owner, const SaveOrigin& origin, const std::string& writeId,
                            const RecordChange& change, RecordDone done, Failed failed) const {
    // The write id and the origin come from the caller, and none is made here, so calling again
    // with the same arguments repeats the same save. A `set` or `add` without changes still goes,
    // as `{}`.
    json request{{"writeId", writeId},
                 {"set", change.set},
                 {"add", change.add},
                 {"device", origin.device},
                 {"sequence", origin.sequence}};
    // Without a purchase the member is absent, not null.
    if (change.purchase)
        request["purchase"] = {{"token", change.purchase->token}, {"coins", change.purchase->coins}};
    callForRecord(owner, endpoint_, "save", withCredentials(std::move(request)), std::move(done), std::move(failed));
}

void PlayerConnection::link(const Owner& owner, const std::string& fbId, Done done, Failed failed) const {
    callForDone(owner, endpoint_, "link", withCredentials({{"fbId", fbId}}), std::move(done), std::move(failed));
}

// Adds to whatever the operation needs; without an argument it starts from an empty object.
json PlayerConnection::withCredentials(json request) const {
    request["userId"] = credentials_.userId;
    // A proof that is empty is left out, not sent as "". With a device secret and no social token,
    // the request holds "userId" and "secret" only.
    if (!credentials_.deviceSecret.empty())
        request["secret"] = credentials_.deviceSecret;
    if (!credentials_.socialToken.empty())
        request["socialToken"] = credentials_.socialToken;
    return request;
}

} // namespace korvana::backend
