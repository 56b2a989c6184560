/*
 * Puts the service together from a database, an HTTP server and the handlers for records, content
 * and time. The public constructors lead to the one that takes a database, where a null one means
 * that no records are served. Handlers keep references into Parts, which stays at one heap address
 * until the service goes.
 */
#include "service/service.h"

#include "service/content_host.h"
#include "service/http_server.h"
#include "service/record_api.h"
#include "service/record_store.h"
#include "service/refusal.h"
#include "service/sandbox_accounts.h"

#include <fmt/format.h>

#include <ctime>

namespace korvana::service {
namespace {

Reply tellTime(const Query& query) {
    if (!query.path.empty())
        throw Refusal::notFound();
    return {"application/xml", fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                           "<result><status>OK</status><timestamp>{}</timestamp></result>",
                                           std::time(nullptr))};
}

} // namespace

struct Service::Parts {
    Parts(std::unique_ptr<Database> opened, const ServiceOptions& options)
        : host(options.host), database(std::move(opened)), server(options) {
        if (database)
            records.emplace(*database);
    }

    std::string host;
    std::unique_ptr<Database> database;
    // Refers to `database`, so it is declared after it and destroyed before it; empty when there
    // is no database.
    std::optional<RecordStore> records;
    std::optional<SandboxAccounts> sandbox;
    /// Last, so that it has stopped before anything that its requests use goes.
    HttpServer server;
};

// The file is opened before Parts is made, so a failure here leaves no server behind.
Service::Service(const std::filesystem::path& databaseFile, ServiceOptions options)
    : Service(openSqlite(databaseFile), std::move(options)) {}

Service::Service(std::unique_ptr<Database> database, ServiceOptions options)
    : parts_(std::make_unique<Parts>(std::move(database), options)) {
    HttpServer& server = parts_->server;
    // The token check below captures this optional itself, not a local, so it stays valid after
    // the constructor returns. While it is empty, no token is verified.
    auto& sandbox = parts_->sandbox;
    if (parts_->records) {
        if (options.sandbox)
            sandbox.emplace(server, *parts_->database);
        serveRecords(
            server, *parts_->records,
            {.gameId = options.gameId,
             .verifyToken =
                 [&sandbox](const std::string& token) { return sandbox ? sandbox->verify(token) : std::nullopt; },
             .log = options.log,
             .onPlayersDevice = options.onPlayersDevice});
    }
    if (!options.content.empty())
        serveContent(server, options.content);
    server.get("/", tellTime);
    // Comes after the handlers are registered, so the first request already finds them.
    server.start();
}

Service::Service(ServiceOptions options) : Service(std::unique_ptr<Database>(), std::move(options)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
Service::~Service() = default;

int Service::port() const {
    return parts_->server.port();
}

std::string Service::address() const {
    const std::string& host = parts_->host;
    return host.find(':') == std::string::npos ? fmt::format("http://{}:{}", host, port())
                                               : fmt::format("http://[{}]:{}", host, port());
}

} // namespace korvana::service
