/*
 * Registers the routes below "/sandbox/" and answers them from a fixed table of accounts. Signing
 * in stores the hash of a new token beside the account's id, and verify() hashes a token it is
 * shown to find that row again. The profile route goes from token to id to table entry, so it
 * depends on both the database and the table.
 */
#include "service/sandbox_accounts.h"

#include "service/database.h"
#include "service/http_server.h"
#include "service/portrait.h"
#include "service/refusal.h"
#include "service/request_body.h"
#include "service/secrets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace korvana::service {
namespace {

using nlohmann::json;

struct Account {
    std::string_view id;
    std::string_view name;
    Portrait portrait;
};

constexpr Account accounts[] = {
    {"100000000000001", "Alice Amber", {Portrait::Hair::Long, 0xb5532a, 0xffd9b8, 0x7b3fb5, 0xffb938}},
    {"100000000000002", "Bruno Blue", {Portrait::Hair::Short, 0x3a2a22, 0xe0a878, 0xf4f4f8, 0x3d9be9}},
    {"100000000000003", "Carla Clover", {Portrait::Hair::Bun, 0x1f1a1c, 0xa86b45, 0xf2566b, 0x45c07a}},
};

constexpr int defaultPictureSide = 50;
constexpr int largestPictureSide = 512;

// The reference points into the constant table, so it stays good after `id` is gone. An id that is
// not in the table is refused with 404.
const Account& accountOf(std::string_view id) {
    const auto account = std::ranges::find(accounts, id, &Account::id);
    if (account == std::end(accounts))
        throw Refusal::notFound();
    return *account;
}

json profileOf(const Account& account) {
    return {{"id", account.id}, {"name", account.name}};
}

int pictureSide(const Query& query, const std::string& name) {
    int side = defaultPictureSide;
    // from_chars leaves `side` as it was when the text has no leading number or one too large for
    // an int, so "abc" gives 50. The clamp then turns 0 or -5 into 1, and 9999 into 512.
    if (const auto given = query.parameters.find(name); given != query.parameters.end())
        std::from_chars(given->second.data(), given->second.data() + given->second.size(), side);
    return std::clamp(side, 1, largestPictureSide);
}

Reply pictureFor(const Query& query) {
    constexpr std::string_view suffix = "/picture";
    if (!query.path.ends_with(suffix))
        throw Refusal::notFound();
    // What stands before the suffix must be the bare id: "100000000000001/picture" finds the first
    // account.
    const Account& account = accountOf(query.path.substr(0, query.path.size() - suffix.size()));
    return {"image/png", drawPortrait(account.portrait, pictureSide(query, "width"), pictureSide(query, "height"))};
}

} // namespace

SandboxAccounts::SandboxAccounts(HttpServer& server, Database& database) : database_(database) {
    database_.setUp([](SqlConnection& connection) {
        connection.execute(
            R"(CREATE TABLE IF NOT EXISTS "SandboxSignIns" ("tokenHash" TEXT PRIMARY KEY, "account" TEXT NOT NULL))");
    });

    server.get("/sandbox/", pictureFor);
    server.post("/sandbox/accounts", [](const body::Object&) {
        json list;
        for (const Account& account : accounts)
            list.push_back(profileOf(account));
        return json{{"accounts", list}};
    });
    // This handler and the next capture `this`, so the object must outlive the server's use of
    // them.
    server.post("/sandbox/sign-in", [this](const body::Object& request) {
        return json{{"socialToken", signIn(body::textAt(request, "account"))}};
    });
    server.post("/sandbox/me", [this](const body::Object& request) {
        const auto id = verify(body::textAt(request, "socialToken"));
        if (!id)
            throw Refusal::invalidToken();
        // A token whose stored account is no longer in the table gets 404 here, not 401.
        return profileOf(accountOf(*id));
    });
}

std::optional<std::string> SandboxAccounts::verify(const std::string& token) const {
    std::optional<SqlRow> row;
    database_.use([&](SqlConnection& connection) {
        row = connection.run(R"(SELECT "account" FROM "SandboxSignIns" WHERE "tokenHash" = $1)", {hashSecret(token)});
    });
    // No row means that the token was never issued, and gives nothing.
    return row ? std::optional(std::get<std::string>(row->front())) : std::nullopt;
}

std::string SandboxAccounts::signIn(const std::string& accountId) const {
    // Looked up first, so that an unknown account is refused before a row is written.
    const std::string id(accountOf(accountId).id);
    const std::string token = newSecret();
    database_.use([&](SqlConnection& connection) {
        // Each sign-in adds a row, so earlier tokens of the account keep working. The token itself
        // cannot be read back later.
        connection.run(R"(INSERT INTO "SandboxSignIns" VALUES ($1, $2))", {hashSecret(token), id});
    });
    return token;
}

} // namespace korvana::service
