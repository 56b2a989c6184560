#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvana::service {

class Database;

/// How a service is set up. The defaults are those of the service inside the game's own process.
struct ServiceOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// The folder whose files are served. Without one, no file is.
    std::filesystem::path content;
    /// The game id that clients must name. Without one, any is taken.
    std::string gameId;
    /// Whether the sandbox's test accounts can sign in. Anyone can sign in as one of them.
    bool sandbox = true;
    /// How many POSTs (saves and the like) are worked on at a time; GETs are served beside them, and so are plain
    /// saves on PostgreSQL, which wait for the server on their connection's thread. Any number of connections may be
    /// open, and their requests wait for a worker in one queue without holding one.
    int workers = 16;
    /// Whether each of the threads that read and write the connections keeps to a core of its own. Left to move, a loop
    /// that wakes is often queued behind a busy core while others stand idle (see docs/performance.md); kept, the
    /// service takes about a tenth more saves a second, and as many beside neighbours that keep cores busy. The
    /// service program keeps them so; a service inside the game shares the player's cores with the game's drawing and
    /// has little to do, so by default its loops move.
    bool pinLoops = false;
    /// What the requests that are being read may hold between them, besides 8 KB of each connection's own: past it, a
    /// request that needs more is answered 503 with Retry-After, so that many large ones at once cannot take what the
    /// machine cannot give. A request is 68 KB at most.
    std::size_t requestMemory = std::size_t{64} << 20;
    /// Takes a line about a request that failed on the service's side, on any thread. The default is standard error.
    std::function<void(std::string_view)> log;
    /// The records are on the player's own device, as those of the service inside the game are: a full disk is then
    /// the player's to free, and is answered as such. Elsewhere the service is unavailable until an operator acts.
    bool onPlayersDevice = true;
};

/// The records file is damaged: it cannot be used until it is restored or set aside (see RecordsCopy).
class DamagedRecords : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps the player records, serves the archives and tells the time, over HTTP and on threads of its own.
/// It answers from the moment it is made; destroying it finishes the requests that are under way.
class Service {
public:
    /// Keeps the records in a SQLite file, which is made if it is missing. Throws std::runtime_error, with a message
    /// for the user, when the file cannot be used or the port cannot be had, and DamagedRecords when it is damaged.
    Service(const std::filesystem::path& databaseFile, ServiceOptions options);
    Service(std::unique_ptr<Database> database, ServiceOptions options);
    /// Serves the archives and the time, and no records: it holds the address of a service whose records cannot be
    /// used yet, and answers what does not need them.
    explicit Service(ServiceOptions options);
    ~Service();

    int port() const;

    /// "http://HOST:PORT", without a closing slash. Below it:
    /// - "/content/" and a path: that file of the content folder; any query is ignored
    /// - "/", with any query: the UTC time as XML
    /// - "/sandbox": the graph host of the sandbox's social network
    /// - "/records/": the operations on player records
    std::string address() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace korvana::service
