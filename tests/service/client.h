#pragma once

#include "service/secrets.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace korvana::service {

using nlohmann::json;

/// How many times over the thread sanitizer slows the service, which the bounds on its answers' times allow for.
#ifdef __SANITIZE_THREAD__
constexpr int sanitizerSlowdown = 4;
#else
constexpr int sanitizerSlowdown = 1;
#endif

constexpr auto gameId = "korvana-slots-test";
constexpr auto alice = "100000000000001";
constexpr auto bruno = "100000000000002";

struct Answer {
    int status = 0;
    json body;
};

/// Speaks the service's protocol by hand, so that it can also say what the game never would.
class Client {
public:
    explicit Client(const std::string& address) : http(address) {
        http.set_tcp_nodelay(true);
        http.set_keep_alive(true);
        http.set_url_encode(false);
        http.set_read_timeout(60);
    }

    Answer post(const std::string& path, const std::string& body) {
        const auto response = http.Post(path, body, "application/json");
        return response ? Answer{response->status, json::parse(response->body, nullptr, false)} : Answer{};
    }

    Answer call(const std::string& operation, const json& credentials, const json& arguments = json::object()) {
        json request{{"gameId", gameId}, {"connectionId", "public"}};
        request.update(credentials);
        request.update(arguments);
        return post("/records/" + operation, request.dump());
    }

    /// Makes a guest's record, and gives the credentials for it.
    json newGuest(const std::string& key) {
        const json guest{{"userId", key}, {"secret", newSecret()}};
        call("create", guest, {{"record", json::object()}});
        return guest;
    }

    std::string signIn(const std::string& account) {
        return post("/sandbox/sign-in", json{{"account", account}}.dump()).body.at("socialToken");
    }

    Answer save(const json& credentials, json change) {
        change.emplace("writeId", newSecret().substr(0, 16));
        return call("save", credentials, change);
    }

    json record(const json& credentials) { return call("load", credentials).body.at("record"); }

    httplib::Client http;
};

inline json addCoins(json amount) {
    return {{"add", {{"balance", std::move(amount)}}}};
}

inline json purchase(const std::string& token, double coins) {
    return {{"purchase", {{"token", token}, {"coins", coins}}}};
}

/// Where a save stands among those of a device's store of saves, which numbers them as it keeps them.
inline json fromDevice(json device, json sequence) {
    return {{"device", std::move(device)}, {"sequence", std::move(sequence)}};
}

inline json with(json object, const json& more) {
    object.update(more);
    return object;
}

} // namespace korvana::service
