/*
 * Tests the service over real sockets: what it serves and refuses, how it frames HTTP, what slow,
 * greedy or stalled clients may cost it, how it shuts down, and what it does with a damaged file
 * or a full disk. Most tests run a Service inside the test process, so its threads and open files
 * count as the test's own; the Program tests start the built executable instead and read its
 * output and its entries under /proc. Well-formed requests go through Client, while RawClient
 * sends exact bytes and shows when the connection ends. Balances are the usual proof of what was
 * stored: a new guest has 10000, and each answered save adds a known amount.
 */
#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"
#include "service/database.h"
#include "service/http_session.h"
#include "service/service.h"
#include "tests/service/client.h"
#include "tests/support/process/child_process.h"
#include "tests/support/runtime/test_runtime.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <pugixml.hpp>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>

namespace korvana::service {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// The status of an answer, and 0 for none.
int statusOf(const httplib::Result& result) {
    return result ? result->status : 0;
}

// The order of the members matters: the service opens its database inside the folder, and the
// client needs the service's address. They are destroyed the other way round, so the folder
// outlives the service that uses it.
struct Hosting : testing::Test {
    test::TempFolder folder;
    Service service{folder.path() / "records.sqlite", {.content = folder.path() / "host"}};
    Client client{service.address()};
};

TEST_F(Hosting, ServesTheFilesOfItsFolderAndNothingOutsideIt) {
    std::string archive;
    // At least 700'000 bytes of varied text, so that a piece lost or sent twice would change the
    // body. The comparison stands inside EXPECT_TRUE, which does not print both strings when it
    // fails.
    while (archive.size() < 700'000)
        archive += newSecret();
    folder.write("host/games/bees.zip", archive);
    folder.write("host/empty.zip", "");
    // The folder's name begins with that of the served one, so a check that only compared the
    // start of the path as text would take this file for one inside. The two symbolic links lead
    // to it from within the served folder.
    const fs::path secret = folder.write("host-private/secret", "secret");
    fs::create_symlink(secret, folder.path() / "host/link");
    fs::create_directory_symlink(secret.parent_path(), folder.path() / "host/folder-link");

    EXPECT_TRUE(client.http.Get("/content/games/bees.zip?signature=abc")->body == archive);
    EXPECT_EQ(client.http.Get("/content/empty.zip")->status, 200);
    // A path that a proxy would read otherwise than the service is not served at all.
    for (const char* name :
         {"../host-private/secret", "games/../../host-private/secret", "%2e%2e%2fhost-private%2fsecret",
          "games/%2e%2e/bees.zip", "./games/bees.zip", "games%2Fbees.zip", "../records.sqlite"})
        EXPECT_EQ(statusOf(client.http.Get(std::string("/content/") + name)), 400) << name;
    // Such a path is a fault of the route, not of the save: it is answered bare, which no device takes for the
    // service's refusal of what it sent, and so are a path too long to be routed and a method that nothing serves.
    const struct {
        const char* method;
        std::string path;
        int status;
    } routes[] = {
        {"POST", "/records%2Fsave", 400},
        {"POST", "/records/%2E%2E/records/connect", 400},
        {"POST", "/records/" + std::string(1100, 's'), 414},
        {"PUT", "/records/save", 501},
    };
    // The answer is compared whole, up to the end of the connection. A body such as an error in
    // JSON, a further header or a connection left open would therefore fail the case.
    for (const auto& [method, path, status] : routes) {
        const RawClient raw(service.port());
        raw.send(fmt::format("{} {} HTTP/1.1\r\nContent-Length: 2\r\n\r\n{{}}", method, path));
        EXPECT_EQ(raw.receiveToEnd(), fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
                                                  status, http::obsolete_reason(static_cast<http::status>(status))))
            << method << " " << path.substr(0, 40);
    }
    // The first name is an absolute path, which would replace the served folder if the two were
    // joined as filesystem paths. Then come a link to a file, a file behind a linked folder, a
    // name with an encoded NUL before another extension, a folder, the served folder itself and a
    // file that does not exist.
    const std::string refused[] = {secret,  "link", "folder-link/secret", "games/bees.zip%00.png",
                                   "games", "",     "missing.zip"};
    for (const std::string& name : refused)
        EXPECT_EQ(client.http.Get("/content/" + name)->status, 404) << name;
}

TEST_F(Hosting, TellsTheTimeAndDrawsProfilePicturesToSize) {
    // The service reads the same clock, in whole seconds, between this moment and the check, so
    // its time must lie between the two readings, both included.
    const long long before = std::time(nullptr);
    pugi::xml_document reply;
    ASSERT_TRUE(reply.load_string(client.http.Get("/?lat=53.7833&lng=0&key=")->body.c_str()));
    EXPECT_THAT(reply.document_element().child("timestamp").text().as_llong(),
                testing::AllOf(testing::Ge(before), testing::Le(std::time(nullptr))));

    const std::string png = client.http.Get("/sandbox/100000000000001/picture?width=90&height=99999")->body;
    // A PNG begins with an 8-byte signature and a 4-byte length, so the type of its first chunk
    // stands at offset 12, followed by width and height in 4 big-endian bytes each. Here 0x5a is
    // the 90 that was asked for, and 0x0200 is 512, to which the height of 99999 was cut. The
    // length 12 is given because the text holds NUL bytes, at which a plain literal would end.
    EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\0\x5a\0\0\2\0", 12));
    EXPECT_EQ(client.http.Get("/sandbox/42/picture")->status, 404);
}

TEST_F(Hosting, ReadsABodyInChunksWithinItsBoundAndAnswersAFramingThatItDoesNotReadBare) {
    const std::string body = R"({"gameId": "", "connectionId": "public"})";
    const std::string head = "POST /records/connect HTTP/1.1\r\nConnection: close\r\n";
    // Frames each piece as its size in hexadecimal, an extension, the piece and a line end, then
    // adds the closing chunk of size 0 and a trailer. The body of 40 bytes, cut after 9, comes as
    // "9;piece=1" and "1f;piece=1", since 31 is 1f.
    const auto chunked = [](const std::vector<std::string>& chunks) {
        std::string framed;
        for (const std::string& chunk : chunks)
            framed += fmt::format("{:x};piece=1\r\n{}\r\n", chunk.size(), chunk);
        return framed + "0\r\nX-Trailer: end\r\n\r\n";
    };
    // Blanks before a JSON value are allowed, so only the size can be wrong with a body that they
    // pad. Two of these and the body make 6040 bytes in two chunks.
    const std::string half(3000, ' ');
    const std::string chunks = head + "Transfer-Encoding: chunked\r\n\r\n";
    // So many bytes in all, `between` repeated to fill the room that `before` and `after` leave.
    const auto filled = [](const std::string& before, char between, const std::string& after) {
        // The two ends together must not be longer than the bound: the subtraction is unsigned and
        // would wrap around to a huge count.
        return before + std::string(maxRequestSize - before.size() - after.size(), between) + after;
    };
    const char* const tooLarge = "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    const struct {
        const char* framing;
        std::string request;
        const char* answer;
    } cases[] = {
        {"chunks", head + "Transfer-Encoding: chunked\r\n\r\n" + chunked({body.substr(0, 9), body.substr(9)}),
         "HTTP/1.1 200 OK\r\n"},
        {"chunks that add up past the bound",
         head + "Transfer-Encoding: chunked\r\n\r\n" + chunked({half, half + body}),
         "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 27\r\nContent-Type: "
         "application/json\r\n\r\n{\"error\":\"RequestTooLarge\"}"},
        {"a length beside chunks",
         head + fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked\r\n\r\n", body.size()) + body,
         "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        {"a compressed body",
         head + fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n\r\n", body.size()) + body,
         "HTTP/1.1 415 Unsupported Media Type\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        {"a transfer coding that is not chunks", head + "Transfer-Encoding: gzip\r\n\r\n" + body,
         "HTTP/1.1 501 Not Implemented\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        {"a chunk that is no chunk", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + body,
         "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        // Every byte counts against one bound. Each of these stops at it with its part unfinished; read on, any of
        // them would be endless.
        {"a chunk's extension", filled(chunks + "5;a=", 'b', ""), tooLarge},
        {"a trailer", filled(chunks + "5\r\nhello\r\n0\r\nX-T: ", 'c', ""), tooLarge},
        {"a chunk's size of zeros", filled(chunks, '0', ""), tooLarge},
        // What comes within the bound is read, however its bytes are shared out.
        {"an extension and a trailer that reach the bound",
         filled(chunks + fmt::format("{:x};a=", body.size()), 'b',
                "\r\n" + body + "\r\n0\r\nX-T: " + std::string(8000, 'c') + "\r\n\r\n"),
         "HTTP/1.1 200 OK\r\n"},
        // A trailer's fields are held to the head's rules.
        {"a trailer's field too long for a head",
         chunks + fmt::format("{:x}\r\n{}\r\n0\r\nX-T: {}\r\n\r\n", body.size(), body, std::string(9000, 'c')),
         "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
        {"a trailer that compresses the body",
         chunks + fmt::format("{:x}\r\n{}\r\n0\r\nContent-Encoding: gzip\r\n\r\n", body.size(), body),
         "HTTP/1.1 415 Unsupported Media Type\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
    };
    // Each case has a connection of its own, since most of them end theirs. Reading to the end
    // also shows that the service closes it. Only the start of a successful answer is compared,
    // because what follows is not the matter here.
    for (const auto& [framing, request, answer] : cases) {
        SCOPED_TRACE(framing);
        const RawClient raw(service.port());
        raw.send(request);
        const std::string received = raw.receiveToEnd();
        EXPECT_THAT(received, testing::StartsWith(answer));
        // A bare answer holds nothing more.
        if (std::string_view(answer).ends_with("Content-Length: 0\r\n\r\n")) {
            EXPECT_EQ(received, answer);
        }
    }
    // And the next client is answered.
    EXPECT_EQ(client.post("/records/connect", body).status, 200);
}

TEST_F(Hosting, KeepsOnlyTheHashesOfSecrets) {
    const std::string secret = client.newGuest("kvaaaaaaaaaa").at("secret");
    const std::string token = client.signIn(alice);
    std::string stored;
    // Reads whatever files lie beside the database while the service still has it open, so that a
    // journal or a log that SQLite keeps there is searched as well.
    for (const auto& file : fs::directory_iterator(folder.path()))
        stored += runtime::readPath(file);
    // The hash must be found: this shows that the search sees what was stored, without which the
    // absence of the secret would prove little.
    EXPECT_NE(stored.find(hashSecret(secret)), std::string::npos);
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(stored.find(token), std::string::npos);
}

TEST_F(Hosting, AnswersRequestsThatComeTogetherInTurn) {
    folder.write("host/a.zip", "archive");
    const RawClient together(service.port());
    // All three requests go out in one piece, before any answer is read. Only the last asks for
    // the connection to be closed, which lets receiveToEnd() return, and the first two answers
    // must leave it open.
    together.send("GET /content/a.zip HTTP/1.1\r\n\r\nGET /nothing HTTP/1.1\r\n\r\n"
                  "GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    const std::string received = together.receiveToEnd();
    // Compares everything up to the status element. What follows holds the time, which differs
    // from run to run.
    EXPECT_EQ(received.substr(0, received.find("<status>")),
              "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nContent-Type: application/zip\r\nKeep-Alive: timeout=5\r\n\r\n"
              "archive"
              "HTTP/1.1 404 Not Found\r\nContent-Length: 20\r\nContent-Type: application/json\r\n"
              "Keep-Alive: timeout=5\r\n\r\n{\"error\":\"NotFound\"}"
              "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 107\r\nContent-Type: application/xml\r\n\r\n"
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><result>");
}

TEST_F(Hosting, TellsAClientThatWaitsWithItsBodyToGoOnAndAnswersWhatCameAfter) {
    const std::string body = R"({"gameId": "", "connectionId": "public"})";
    const RawClient waiting(service.port());
    waiting.send(fmt::format("POST /records/connect HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n",
                             body.size()));
    // The interim answer is 25 bytes long: 21 for its status line and 4 for the two line ends.
    // MSG_WAITALL waits for all of them, and since the body has not been sent yet, they can only
    // come in reply to the head.
    std::string received(25, '\0');
    ASSERT_EQ(::recv(waiting.socket(), received.data(), received.size(), MSG_WAITALL), 25);
    EXPECT_EQ(received, "HTTP/1.1 100 Continue\r\n\r\n");
    // The body, and behind it the next request.
    waiting.send(body + "GET /nothing HTTP/1.1\r\nConnection: close\r\n\r\n");
    received = waiting.receiveToEnd();
    EXPECT_THAT(received, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(received, testing::EndsWith("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 20\r\n"
                                            "Content-Type: application/json\r\n\r\n{\"error\":\"NotFound\"}"));

    // A body that is refused by the head is not asked for.
    const RawClient refused(service.port());
    // None of the 5000 announced bytes is ever sent. An answer shows that the service decided by
    // the length in the head, and did so in place of the interim answer.
    refused.send("POST /records/connect HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 5000\r\n\r\n");
    EXPECT_THAT(refused.receiveToEnd(), testing::StartsWith("HTTP/1.1 413 Payload Too Large\r\n"));
}

TEST_F(Hosting, GivesARequestOneDeadlineForItsHeadAndItsBody) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    // Each part alone comes within the deadline, but not the two of them.
    const RawClient trickling(service.port());
    // Taken before the first byte is sent, so that the time checked at the end covers the head and
    // the body together.
    const auto start = Clock::now();
    trickling.send("POST /records/connect HTTP/1.1\r\n");
    // The head takes three seconds this way, so a deadline that began anew with the body would end
    // three seconds later than one for both.
    for (int line = 0; line < 3; ++line) {
        std::this_thread::sleep_for(1s);
        trickling.send(fmt::format("X-Line-{}: here\r\n", line));
    }
    const std::string body = R"({"gameId": "", "connectionId": "public"})";
    trickling.send(fmt::format("Content-Length: {}\r\n\r\n", body.size()));
    // At one byte in 250 ms the 40 bytes would take 10 s. The wait for a close serves as the pause
    // between them, so the loop ends as soon as the service has closed the connection.
    for (const char byte : body) {
        trickling.send(std::string(1, byte));
        if (trickling.closed(250ms))
            break;
    }
    EXPECT_TRUE(trickling.closed());
    EXPECT_LT(Clock::now() - start, 6s);
}

TEST_F(Hosting, ResetsAReaderThatItCutsOffSoThatTheKernelHoldsNothingForIt) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    // More than the kernel queues on both sides of a connection, so that the answer waits for the client.
    folder.write("host/big.zip", std::string(32 << 20, 'z'));
    const RawClient stalled(service.port());
    stalled.send("GET /content/big.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // Never read: after its patience the service cuts it off, and a reset tells the client at once. A connection
    // closed in the ordinary way would still hold megabytes for it on the service's side, with its close behind them.
    pollfd cut{.fd = stalled.socket(), .events = 0};
    const auto start = Clock::now();
    ASSERT_EQ(::poll(&cut, 1, 20'000), 1) << "the client was not cut off within 20 s";
    // The cut must not come too early either: a client that pauses for up to 5 s is still waited
    // for.
    EXPECT_GT(Clock::now() - start, 5s);
    EXPECT_TRUE(cut.revents & POLLHUP);
    int error = 0;
    socklen_t size = sizeof error;
    // The socket keeps the reason for its failure until it is asked for. A reset leaves ECONNRESET
    // here, while an ordinary close would leave no error.
    ASSERT_EQ(::getsockopt(stalled.socket(), SOL_SOCKET, SO_ERROR, &error, &size), 0);
    EXPECT_EQ(error, ECONNRESET);

    // An answer that the client reads is sent whole, to its last byte, before its connection is closed.
    const RawClient reader(service.port());
    reader.send("GET /content/big.zip HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string answer = reader.receiveToEnd();
    // What is left after the head and the 4 bytes of the blank line is the body, which must have
    // all of its 33'554'432 bytes.
    EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, 32U << 20);
}

TEST(StartedPrograms, HoldNeitherAConnectionThatTheServiceEndsNorItsPort) {
    using namespace std::chrono_literals;
    const test::TempFolder folder;
    // Held by a pointer, so that the service can be ended in the middle of the test, while the
    // started program still runs.
    auto service = std::make_unique<Service>(folder.path() / "records.sqlite", ServiceOptions{});
    const int port = service->port();
    // A connection kept open after its answer, while the process starts a program, as a test starts its database's.
    const RawClient idle(port);
    idle.send("GET /nothing HTTP/1.1\r\n\r\n");
    std::string answer;
    // The connection stays open after the answer, so reading to its end would not return here. The
    // loop stops once the known body has arrived, and a close or an error before that fails the
    // test with what came so far.
    for (char piece[256]; !answer.ends_with(R"({"error":"NotFound"})");) {
        const ssize_t size = ::recv(idle.socket(), piece, sizeof piece, 0);
        ASSERT_GT(size, 0) << answer;
        answer.append(piece, static_cast<std::size_t>(size));
    }
    // Started while the listening socket and the idle connection are both open in this process. If
    // the program inherited them, it would keep them open for its 60 seconds: the client would not
    // see its connection end, and the port would go on accepting.
    const test::ChildProcess program({"/bin/sleep", "60"});
    // Ended once it has been idle for as long as the service keeps one, and not left open, its next request unread.
    EXPECT_TRUE(idle.closed(20s));
    // And a stopped service's port is refused, not taken for nobody.
    service.reset();
    EXPECT_THROW(RawClient{port}, std::runtime_error);
}

TEST(SlowClients, AThousandStallNoOneAndEachIsCutOffAfterAFewSeconds) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    // A default system lets a process open a thousand files, and this one needs two for each connection.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Lowers only the soft limit, to no more than the hard one. A thousand clients need about 2000
    // descriptors, as both ends of each connection are in this process, so the test can work only
    // if the service raises the limit again, which is checked once it has started.
    limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const test::TempFolder folder;
    const Service service(folder.path() / "records.sqlite", {});
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, limit.rlim_max);

    const json player = Client(service.address()).newGuest("kvaaaaaaaaaa");
    // Each save comes on a connection of its own, as after a pause in play, and waits no more than a few seconds.
    const auto save = [&] {
        // A failed request shows as a status other than 200, and a stalled one gives up after 3 s,
        // so that a service held up by the slow clients fails the test and does not hang it.
        Client fresh(service.address());
        fresh.http.set_read_timeout(3);
        return fresh.save(player, addCoins(1)).status;
    };

    // Half of them never say a word. The others begin a save and go on with it every two seconds: most add a header
    // line, and some, whose head is whole, a byte of the body.
    enum Kind { Idle, HeaderLines, BodyBytes };
    const auto kind = [](std::size_t index) {
        // Of every ten clients, the five with an even index are idle, index 1 sends body bytes and
        // 3, 5, 7 and 9 send header lines. That makes 500, 100 and 400 of a thousand.
        return index % 2 == 0 ? Idle : index % 10 == 1 ? BodyBytes : HeaderLines;
    };
    std::vector<RawClient> slow;
    // Those that send header lines leave out the blank line that would end their head. Those that
    // send body bytes complete it, announce 1000 bytes and send only the first.
    for (std::size_t index = 0; index < 1000; ++index) {
        slow.emplace_back(service.port());
        if (kind(index) != Idle)
            slow.back().send("POST /records/save HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        if (kind(index) == BodyBytes)
            slow.back().send("Content-Length: 1000\r\n\r\n{");
    }
    const auto start = Clock::now();
    // For each client, the time from the start until its close was noticed, and nothing while it
    // is open.
    std::vector<std::optional<Clock::duration>> cutOff(slow.size());
    Clock::duration slowestSave{};
    int saves = 0;
    const auto anyOpen = [&] { return std::ranges::count(cutOff, std::optional<Clock::duration>()) > 0; };
    // Ends when all are cut off, or after 9 s if some are not. One round saves, feeds the slow
    // clients when it is time, looks for closed connections and then pauses.
    for (int lines = 0; Clock::now() - start < 9s && anyOpen();) {
        if (Clock::now() - start < 3s) { // While all thousand are open.
            const auto before = Clock::now();
            EXPECT_EQ(save(), 200);
            slowestSave = std::max(slowestSave, Clock::now() - before);
            ++saves;
        }
        // Counted from the start and not from the last sending, so that the rounds fall due at 2,
        // 4, 6 and 8 s however long the work between them takes.
        if (Clock::now() - start >= (lines + 1) * 2s) {
            ++lines;
            for (std::size_t index = 0; index < slow.size(); ++index) {
                if (kind(index) != Idle)
                    slow[index].send(kind(index) == BodyBytes ? " " : "X-Line-" + std::to_string(lines) + ": here\r\n");
            }
        }
        for (std::size_t index = 0; index < slow.size(); ++index) {
            if (!cutOff[index] && slow[index].closed())
                cutOff[index] = Clock::now() - start;
        }
        std::this_thread::sleep_for(50ms);
    }

    // Guards the time limit below: with only a few saves made, the slowest would say little about
    // a service under this load.
    EXPECT_GE(saves, 10);
    EXPECT_LT(slowestSave, 1s * sanitizerSlowdown);
    EXPECT_EQ(Client(service.address()).call("load", player).body["record"]["balance"], 10000 + saves);
    for (std::size_t index = 0; index < slow.size(); ++index) {
        // Listed in the order of the enumeration above, whose values are used as indexes.
        constexpr std::array<const char*, 3> kinds{"idle", "sending header lines", "sending body bytes"};
        SCOPED_TRACE(kinds[kind(index)]);
        ASSERT_TRUE(cutOff[index].has_value()) << "a slow client was still open after 9 s";
        // Nobody may be cut off in the first 3 s, which is also what makes sure that the saves
        // above ran beside all thousand connections.
        EXPECT_GT(*cutOff[index], 3s);
    }
}

TEST(SlowClients, ManyLargeRequestsAtOnceHoldNoMoreThanTheirBudgetAndSmallOnesPassBeside) {
    using namespace std::chrono_literals;
    const test::TempFolder folder;
    constexpr std::size_t budget = 256 * 1024;
    const Service service(folder.path() / "records.sqlite", {.requestMemory = budget});
    Client client(service.address());
    const json player = client.newGuest("kvaaaaaaaaaa");

    // Each sends a chunk's size and 40 KB of its extension, within a request's bound, and waits: its buffer holds 64 KB
    // of the budget meanwhile.
    const std::string body = R"({"gameId": "", "connectionId": "public"})";
    // The extension has no line end, so the service can neither finish the request nor find it
    // wrong, and has to keep what it has read. The second half of the test sends the same bytes
    // and then completes them.
    const std::string large = fmt::format(
        "POST /records/connect HTTP/1.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n{:x};a={}",
        body.size(), std::string(40'000, 'b'));
    constexpr std::size_t held = 64 * 1024;
    std::vector<RawClient> senders;
    // The pause lets the service take in one sender before the next comes. They stay in the
    // vector, which keeps their connections open and their share of the budget in use.
    for (int index = 0; index < 8; ++index) {
        senders.emplace_back(service.port()).send(large);
        std::this_thread::sleep_for(100ms * sanitizerSlowdown);
    }
    // The service answers only those that it turns away.
    std::size_t refused = 0;
    for (const RawClient& sender : senders) {
        // Looks without waiting: a sender whose request is still held has nothing to read and is
        // passed over, since reading from it to the end would wait for an answer that is not due.
        pollfd answered{.fd = sender.socket(), .events = POLLIN};
        if (::poll(&answered, 1, 0) == 0)
            continue;
        ++refused;
        EXPECT_EQ(
            sender.receiveToEnd(),
            "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Length: 0\r\nRetry-After: 1\r\n\r\n");
    }
    // The budget of 256 KB has room for four buffers of 64 KB, so of eight senders at least four
    // are turned away. The next check makes sure that not all of them are, which a service that
    // refused everything would pass otherwise.
    EXPECT_GE(refused, senders.size() - budget / held);
    EXPECT_LT(refused, senders.size());
    // A save takes nothing of the budget.
    EXPECT_EQ(client.save(player, addCoins(1)).status, 200);

    // What they held goes back with them.
    senders.clear();
    std::this_thread::sleep_for(100ms * sanitizerSlowdown);
    // One after another, these eight take 512 KB, twice the budget. They can all succeed only if
    // both the senders above and each request before them have given their share back.
    for (int index = 0; index < 8; ++index) {
        const RawClient sender(service.port());
        sender.send(large + "\r\n" + body + "\r\n0\r\n\r\n");
        EXPECT_THAT(sender.receiveToEnd(), testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    }
}

TEST(SlowClients, TwoThatSaveBackToBackLeaveAThirdItsTurn) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const test::TempFolder folder;
    const Service service(folder.path() / "records.sqlite", {.workers = 2});
    Client third(service.address());
    third.http.set_read_timeout(2);
    const json player = third.newGuest("kvthird00000");

    // Each sends its next save the moment that it has the answer to the last, on a connection that it keeps.
    std::atomic<bool> saving = true;
    // Counts the successful saves of both busy clients. It tells when they are well under way, and
    // later how fast they went.
    std::atomic<int> saves = 0;
    std::vector<std::jthread> busy;
    for (const char* key : {"kvbusy000001", "kvbusy000002"}) {
        busy.emplace_back([&, key] {
            Client client(service.address());
            const json own = client.newGuest(key);
            while (saving)
                saves += client.save(own, addCoins(1)).status == 200;
        });
    }
    // The measurement begins only after 50 saves, so that the third client meets two that already
    // keep both workers busy.
    while (saves < 50)
        std::this_thread::sleep_for(1ms);

    const int savesBefore = saves;
    const auto start = Clock::now();
    Clock::duration slowest{};
    // Even requests ask for the time and odd ones save, which makes ten of each and explains the
    // balance of 10010 at the end. A request without an answer leaves the status at 0 and fails.
    for (int request = 0; request < 20; ++request) {
        const auto before = Clock::now();
        int status = 0;
        if (request % 2)
            status = third.save(player, addCoins(1)).status;
        else if (const auto time = third.http.Get("/"))
            status = time->status;
        EXPECT_EQ(status, 200) << request;
        slowest = std::max(slowest, Clock::now() - before);
    }
    // A save waits for those that the two sent before it, which take longer when the disk is busy.
    const auto busySave = (Clock::now() - start) * 2 / std::max(1, saves - savesBefore);
    saving = false;
    EXPECT_LT(slowest, std::max<Clock::duration>(200ms * sanitizerSlowdown, 4 * busySave));
    EXPECT_EQ(third.record(player)["balance"], 10010);
}

TEST(SlowClients, ContentAndTheTimeAreServedWhileEverySaveWaitsForTheDatabase) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const test::TempFolder folder;
    folder.write("host/a.zip", "archive");
    auto opened = openSqlite(folder.path() / "records.sqlite");
    // Taken before the pointer is moved into the service. The object itself stays where it is, so
    // the reference can be used for as long as the service lives.
    const Database& database = *opened;
    const Service service(std::move(opened), {.content = folder.path() / "host", .workers = 2});
    Client client(service.address());
    const json player = client.newGuest("kvaaaaaaaaaa");

    // Another process holds the database, so every worker waits for it.
    sqlite::Database holder(folder.path() / "records.sqlite");
    // Holds the file's lock until the COMMIT below, so that no save can be stored in between.
    holder.run("BEGIN EXCLUSIVE");
    std::vector<std::future<int>> saves;
    // Twice as many saves as workers: two occupy the workers and two more wait behind them, so
    // that anything that needed a worker would have to wait too.
    for (int index = 0; index < 4; ++index) {
        saves.push_back(std::async(std::launch::async, [&] {
            Client saver(service.address());
            return saver.save(player, addCoins(1)).status;
        }));
    }
    // Goes on as soon as both workers are seen waiting at the database. The time limit only keeps
    // a failure from hanging the test.
    for (const auto giveUp = Clock::now() + 60s; database.waiting() < 2 && Clock::now() < giveUp;)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(database.waiting(), 2U) << "the saves did not take both workers";

    client.http.set_read_timeout(1);
    for (const char* path : {"/", "/content/a.zip", "/sandbox/100000000000001/picture"}) {
        const auto before = Clock::now();
        const auto answer = client.http.Get(path);
        EXPECT_TRUE(answer && answer->status == 200) << path;
        EXPECT_LT(Clock::now() - before, 500ms * sanitizerSlowdown) << path;
    }
    // A save is still unanswered after the three requests, which shows that they were served
    // during the wait and not after it. The lock has to be released before the results are
    // fetched, as get() waits for them.
    EXPECT_EQ(saves.front().wait_for(0s), std::future_status::timeout);
    holder.run("COMMIT");
    for (auto& save : saves)
        EXPECT_EQ(save.get(), 200);
}

TEST(Shutdown, FinishesTheRequestsUnderWayWithinABoundAndTakesNoMore) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const test::TempFolder folder;
    folder.write("host/big.zip", std::string(32 << 20, 'z'));
    auto service = std::make_unique<Service>(folder.path() / "records.sqlite",
                                             ServiceOptions{.content = folder.path() / "host", .workers = 4});
    const std::string address = service->address();
    const int port = service->port();
    const json player = Client(address).newGuest("kvshutdown00");

    std::atomic<bool> going = true;
    std::atomic<int> answered = 0;
    std::vector<std::jthread> clients;
    // Eight clients for four workers keep requests waiting all the time. Only answers of 200 are
    // counted, so a save that the shutdown refuses or cuts off adds nothing.
    for (int index = 0; index < 8; ++index) {
        clients.emplace_back([&] {
            Client client(address);
            client.http.set_read_timeout(20);
            while (going)
                answered += client.save(player, addCoins(1)).status == 200;
        });
    }
    // New connections come until the end, and some wait, trickle in, or take a download and never read it.
    clients.emplace_back([&] {
        // Once the port is closed, connecting throws. This is expected and ignored, so that new
        // connections are tried throughout the shutdown.
        while (going) {
            try {
                RawClient(port).send("GET / HTTP/1.1\r\n\r\n");
            } catch (const std::runtime_error&) {
            }
        }
    });
    const RawClient idle(port);
    const RawClient trickling(port);
    // One byte of the ten that it announces, so this request is under way and never completes. The
    // service must not wait for it without end, nor for the download that is not read.
    trickling.send("POST /records/save HTTP/1.1\r\nContent-Length: 10\r\n\r\n{");
    const RawClient greedy(port);
    greedy.send("GET /content/big.zip HTTP/1.1\r\n\r\n");
    while (answered < 50)
        std::this_thread::sleep_for(1ms);

    const auto before = Clock::now();
    // Destroys the service while all of these clients are still at it. The flag that stops them is
    // cleared only afterwards.
    service.reset();
    EXPECT_LT(Clock::now() - before, 10s);
    EXPECT_TRUE(idle.closed(1s));
    EXPECT_TRUE(trickling.closed(1s));
    going = false;
    // Joins the threads, so that the count of answered saves is final before it is compared.
    clients.clear();

    // Every save that was answered was kept, and no other.
    const Service again(folder.path() / "records.sqlite", {});
    // An answered save that was lost would make the balance too small, and one that was stored
    // without an answer would make it too large.
    EXPECT_EQ(Client(again.address()).record(player)["balance"], 10000 + answered);
}

/// How many cores this process may run on.
int coresOfThisProcess() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // A failure gives 0, which the tests that need two cores treat like too few and skip.
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

/// How many threads of the process `process` (this one by default) may run on one core only.
int threadsKeptToOneCore(const std::string& process = "self") {
    int kept = 0;
    std::error_code error;
    // Errors are taken as a code and end the walk instead of throwing, as threads may end while
    // their entries are being read. A thread that has gone by the time it is asked about is not
    // counted.
    for (fs::directory_iterator task(fs::path("/proc") / process / "task", error), end; !error && task != end;
         task.increment(error)) {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(std::stoi(task->path().filename()), sizeof allowed, &allowed) == 0 &&
            CPU_COUNT(&allowed) == 1)
            ++kept;
    }
    return kept;
}

/// As threadsKeptToOneCore(), once the service's loops have begun: each keeps to its core as its thread begins, and a
/// service has at least 4.
int loopsKeptToTheirCores(const std::string& process = "self") {
    // After 10 s the count is returned as it stands, so a service whose loops do not keep to their
    // cores fails the caller's check and does not hang it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (threadsKeptToOneCore(process) < 4 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return threadsKeptToOneCore(process);
}

TEST(Loops, KeepToACoreOnlyWhenAsked) {
    if (coresOfThisProcess() < 2)
        GTEST_SKIP() << "The process may run on one core only";
    // The service runs in this process, so its threads are counted together with the test's own.
    // Starting from none makes every thread found later the service's.
    ASSERT_EQ(threadsKeptToOneCore(), 0);
    for (const bool pinned : {false, true}) {
        const test::TempFolder folder;
        const Service service(folder.path() / "records.sqlite", {.pinLoops = pinned});
        EXPECT_EQ(Client(service.address()).http.Get("/")->status, 200);
        if (!pinned) {
            EXPECT_EQ(threadsKeptToOneCore(), 0);
            continue;
        }
        EXPECT_GE(loopsKeptToTheirCores(), 4);
    }
}

/// Makes an index of the file hold other rows than its table, as a damaged page that still reads well can.
void garbleIndex(const fs::path& file, const std::string& index, const std::string& definition) {
    // Only the text of the definition changes; the entries of the index stay as they were built.
    // Opened anew, the file then has an index that says one column and holds another. The
    // definition is put between single quotes as it is, so it must not contain any.
    openSqlite(file)->use([&](SqlConnection& connection) {
        connection.execute(R"(PRAGMA writable_schema = ON; UPDATE "sqlite_schema" SET "sql" = ')" + definition +
                           R"(' WHERE "name" = ')" + index + "'");
    });
}

TEST(DamagedFile, IsRefusedAtOnceForItsRecordsAndOnceCheckedForItsWriteIds) {
    const test::TempFolder folder;
    const fs::path records = folder.path() / "records.sqlite", writeIds = folder.path() / "write-ids.sqlite";
    // The service ends with each pass, so the file is closed before its index is changed. The
    // guest and the save put rows into it, since an index without entries would agree with any
    // definition.
    for (const fs::path& file : {records, writeIds}) {
        const Service service(file, {});
        Client(service.address()).save(Client(service.address()).newGuest("kvaaaaaaaaaa"), addCoins(1));
    }
    garbleIndex(records, "ByFbId", R"(CREATE INDEX "ByFbId" ON "PlayerObjects" ("xp"))");
    garbleIndex(writeIds, "WritesByTime", R"(CREATE INDEX "WritesByTime" ON "Writes" ("writeId"))");

    // The damage to the records' index has to come out in the constructor, before a single request
    // is taken. The message must name the file and the index and say what to do.
    try {
        const Service refused(records, {});
        ADD_FAILURE() << "A file with a damaged index of its records was used";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(records.string() + ": the file is damaged ("),
                                                 HasSubstr("ByFbId"), HasSubstr("Restore the file")));
    }

    // The write ids' check ends soon after the start, on a small file even before it, and then the file is refused.
    std::mutex mutex;
    // The log and its mutex are declared outside the block, so they outlive the service, whose
    // threads may write to them until it has ended.
    std::vector<std::string> log;
    try {
        const Service service(writeIds, {.log = [&](std::string_view line) {
                                  const std::lock_guard lock(mutex);
                                  log.emplace_back(line);
                              }});
        Client client(service.address());
        const json player = client.newGuest("kvbbbbbbbbbb");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Saves succeed for as long as the check has not found the damage. The loop ends with the
        // first that does not, or after 30 s, and then the next save must fail as well.
        while (client.save(player, addCoins(1)).status == 200 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(client.save(player, addCoins(1)).status, 500);
    } catch (const std::runtime_error& error) {
        // If the check was done before the start was, the constructor throws and nothing has been
        // logged. Putting the message into the log lets the same check below cover both outcomes.
        log.emplace_back(error.what());
    }
    const std::lock_guard lock(mutex);
    ASSERT_FALSE(log.empty());
    EXPECT_THAT(log.back(), testing::AllOf(HasSubstr(writeIds.string() + ": the file is damaged ("),
                                           HasSubstr("WritesByTime"), HasSubstr("Restore the file")));
}

// Runs the built executable, which the test finds beside its own, on a database in a folder of its
// own. The folder is declared first because the database's path is made from it.
struct Program : testing::Test {
    static test::ChildProcess run(std::vector<std::string> options) {
        options.insert(options.begin(), runtime::executableFolder() / "korvana-service");
        return test::ChildProcess(options);
    }

    static std::string addressOf(test::ChildProcess& service) {
        // Waits for the first line that the program prints, which ends with its address. If the
        // program ends without one, value() throws and the test fails.
        const std::string line = service.readLine().value();
        return line.substr(line.find("http://"));
    }

    test::TempFolder folder;
    std::string database = folder.path() / "records.sqlite";
};

TEST_F(Program, KeepsAnsweredSavesThroughAKillAndTakesSandboxSignInsOnlyWhenAsked) {
    auto withSandbox = run({"--listen", "127.0.0.1:0", "--db", database, "--sandbox", "--connections", "2"});
    Client before(addressOf(withSandbox));
    const json player = before.newGuest("kvaaaaaaaaaa");
    // The token is drawn from the sandbox while it is switched on. It is offered below to a
    // program without a sandbox, which must not accept it.
    const json signIn{{"socialToken", before.signIn(alice)}, {"fbId", alice}};
    before.save(player, addCoins(250));
    // The kill follows directly on the answered save, with no time for an orderly end. The 10250
    // read below are the guest's 10000 and these 250, so the save must have been kept before it
    // was answered.
    withSandbox.stop(SIGKILL);

    auto without = run({"--listen", "127.0.0.1:0", "--db", database, "--workers", "2"});
    Client after(addressOf(without));
    EXPECT_EQ(after.record(player)["balance"], 10250);
    EXPECT_EQ(after.post("/sandbox/sign-in", json{{"account", alice}}.dump()).status, 404);
    EXPECT_EQ(after.call("link", player, signIn).status, 401);
    EXPECT_EQ(without.stop(), 0);
}

TEST_F(Program, KeepsItsLoopsToTheirCoresUnlessToldNot) {
    if (coresOfThisProcess() < 2)
        GTEST_SKIP() << "The process may run on one core only";
    // The empty option stands for none at all and is not passed on, so the first case tests the
    // default.
    for (const auto& [option, pinned] : {std::pair{"", true}, {"--pin-loops", true}, {"--no-pin-loops", false}}) {
        std::vector<std::string> options{"--listen", "127.0.0.1:0", "--db", database};
        if (*option)
            options.emplace_back(option);
        auto service = run(options);
        EXPECT_EQ(Client(addressOf(service)).http.Get("/")->status, 200) << option;
        const std::string process = std::to_string(service.id());
        if (pinned)
            EXPECT_GE(loopsKeptToTheirCores(process), 4) << option;
        else
            EXPECT_EQ(threadsKeptToOneCore(process), 0) << option;
        EXPECT_EQ(service.stop(), 0);
    }
}

TEST_F(Program, ManyClientsThatNeverReadTheirDownloadCostLittleAndStallNoOne) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    // Fewer clients under a sanitizer, which makes each of them cost more time.
    constexpr int clientCount = 1000 / sanitizerSlowdown;
    folder.write("host/big.zip", std::string(25 << 20, 'z'));
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // Raises the soft limit as far as it goes, since this process holds one socket for each
    // client. The service runs in a process of its own and counts its files separately.
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    ASSERT_GT(limit.rlim_cur, clientCount + 100U);

    auto service = run({"--listen", "127.0.0.1:0", "--db", database, "--content", folder.path() / "host"});
    const std::string address = addressOf(service);
    Client client(address);
    client.http.set_read_timeout(5);
    const json player = client.newGuest("kvaaaaaaaaaa");
    // The memory that the service holds, and its open files.
    const auto usage = [&] {
        // VmRSS is given in kilobytes, so the shift by 10 makes bytes of it; the 6 skips the name
        // and its colon, and stol() the blanks. The open files are the entries of the process's fd
        // folder.
        const fs::path process = fs::path("/proc") / std::to_string(service.id());
        std::ifstream file(process / "status");
        const std::string status{std::istreambuf_iterator<char>(file), {}};
        const long memory = std::stol(status.substr(status.find("VmRSS:") + 6)) << 10;
        const auto files = std::distance(fs::directory_iterator(process / "fd"), fs::directory_iterator());
        return std::pair(memory, files);
    };
    // Taken after a first request has been served and before the downloads begin, so that the
    // differences below are what the downloads cost.
    const auto [memoryBefore, filesBefore] = usage();

    std::vector<RawClient> greedy;
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    for (int index = 0; index < clientCount; ++index) {
        greedy.emplace_back(port);
        greedy.back().send("GET /content/big.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    // The head of the answer to one more download, whose body is not read.
    const auto anotherDownload = [&] {
        const RawClient probe(port);
        probe.send("GET /content/big.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        std::string head;
        char byte = 0;
        // Read byte by byte, so that nothing past the blank line is taken. The connection closes
        // when the function returns, and each probe makes room for the next.
        while (!head.ends_with("\r\n\r\n") && ::recv(probe.socket(), &byte, 1, 0) == 1)
            head += byte;
        return head;
    };
    // Once as many downloads run as may at once, one more is asked to come again.
    std::string refused;
    // The downloads above may not all have begun yet, so a probe may still be served. It is
    // repeated until one is refused, for at most 30 s.
    for (const auto giveUp = Clock::now() + 30s; !refused.starts_with("HTTP/1.1 503") && Clock::now() < giveUp;)
        refused = anotherDownload();
    EXPECT_THAT(refused, testing::StartsWith("HTTP/1.1 503 Service Unavailable\r\n"));
    EXPECT_THAT(refused, HasSubstr("\r\nRetry-After: 1\r\n"));

    Clock::duration slowestSave{};
    long memory = 0;
    long files = 0;
    // For two seconds saves go on beside the stalled downloads, while the highest memory and file
    // counts are kept, as a single reading at the end could miss a peak.
    for (const auto start = Clock::now(); Clock::now() - start < 2s;) {
        const auto before = Clock::now();
        EXPECT_EQ(client.save(player, addCoins(1)).status, 200);
        slowestSave = std::max(slowestSave, Clock::now() - before);
        const auto [nowMemory, nowFiles] = usage();
        memory = std::max(memory, nowMemory - memoryBefore);
        files = std::max<long>(files, nowFiles - filesBefore);
        std::this_thread::sleep_for(50ms);
    }
    std::cout << fmt::format("{} clients that never read: {} MB more memory, {} more open files, saves within {} ms\n",
                             clientCount, memory >> 20, files,
                             std::chrono::duration_cast<std::chrono::milliseconds>(slowestSave).count());
#ifndef __SANITIZE_ADDRESS__ // The address sanitizer holds freed memory back for a while.
    // A thousand copies of the 25 MB file would take about 25 GB. At most 64 MB more shows that
    // the content is not held in memory for each client.
    EXPECT_LT(memory, 64 << 20);
#endif
    // One socket for each client, one file for each download that may run at once, and 50 to spare
    // for the other connections.
    EXPECT_LT(files, clientCount + Sessions::maxDownloads + 50);
    EXPECT_LT(slowestSave, 1s * sanitizerSlowdown);
}

TEST_F(Program, SaysWhyItCannotStart) {
    // Holds the port that the second case asks for, so that listening there must fail.
    const Service occupant(database, {});
    // As long as a page of a database, but without the header that SQLite looks for at the start
    // of a file.
    const std::string damaged = folder.write("damaged.sqlite", std::string(4096, 'x'));
    // Each case pairs the options with a part of the message that they must lead to. The last
    // names a folder as its host, which PostgreSQL's client library takes for the place of a local
    // socket, and there is none in it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--db", database, "--listen", "8080"}, "HOST:PORT"},
        {{"--db", database, "--listen", "127.0.0.1:" + std::to_string(occupant.port())}, "Cannot listen"},
        {{"--db", damaged}, damaged + ": file is not a database. Restore the file, or move it aside to start anew"},
        {{"--db", "postgresql://user:hunter2@[broken/db"}, "not well formed"},
        {{"--db", "postgresql://user:hunter2@/db?host=" + folder.path().string()}, "PostgreSQL"},
    };
    for (const auto& [options, reason] : cases) {
        auto service = run(options);
        // Reads until the program's output ends, so a program that started after all would hang
        // here. The password in the two database addresses must not appear anywhere in it.
        EXPECT_THAT(service.readToEnd(), testing::AllOf(HasSubstr(reason), Not(HasSubstr("hunter2"))));
        EXPECT_GT(service.wait(), 0);
    }
}

TEST(FullDisk, IsThePlayersToFreeOnlyWhereTheRecordsAreOnTheirDevice) {
    // The file that may not grow, which SQLite reports as a full disk, and a disk that is full, which it may report
    // only as an I/O error, with the system's ENOSPC.
    for (const bool diskFull : {false, true}) {
        // Without the right to mount, the case is reported as failed and not skipped, so that a
        // run that did not test a full disk cannot pass for one that did.
        if (diskFull && !test::SmallDisk::canMount()) {
            ADD_FAILURE() << "This process may not mount a small disk, to fill it";
            continue;
        }
        for (const bool onPlayersDevice : {true, false}) {
            SCOPED_TRACE(testing::Message() << (diskFull ? "a full disk" : "a file that may not grow")
                                            << (onPlayersDevice ? ", on the player's device" : ", on a server"));
            const test::TempFolder folder;
            std::optional<test::SmallDisk> disk;
            auto database = openSqlite((diskFull ? disk.emplace(8).path() : folder.path()) / "records.sqlite");
            // Kept from before the move, so that the test can still reach the database once the
            // service owns it. The folder, the disk and the log are declared before the service
            // and so outlive it.
            Database& records = *database;
            std::vector<std::string> lines;
            std::mutex linesLock;
            const Service service(std::move(database), {.log =
                                                            [&](std::string_view line) {
                                                                const std::lock_guard lock(linesLock);
                                                                lines.emplace_back(line);
                                                            },
                                                        .onPlayersDevice = onPlayersDevice});
            Client client(service.address());
            const json player = client.newGuest("kvplayer0000");
            // The guest is created first, while there is still room. SQLite does not lower the
            // page limit below the file's present size, so asking for 1 page freezes the file as
            // it is.
            if (diskFull)
                disk->fill();
            else
                records.use([](SqlConnection& connection) { connection.run("PRAGMA max_page_count = 1", {}); });
            Answer answer;
            int saved = 0;
            // Some saves may still fit into pages that the file already has, so they are counted
            // until one fails. The limit of 1000 ends the loop if none does, and then the checks
            // below fail.
            while (saved < 1000 && (answer = client.save(player, addCoins(1))).status == 200)
                ++saved;
            // With the records on the player's own device, the answer says that storage is short,
            // which the player can change. On a server it says only that the service is
            // unavailable for now.
            EXPECT_EQ(answer.status, onPlayersDevice ? 507 : 503);
            EXPECT_EQ(answer.body["error"], onPlayersDevice ? "InsufficientStorage" : "ServiceUnavailable");
            const std::lock_guard lock(linesLock);
            // Exactly one line is expected, so the saves that succeeded must have logged nothing
            // and the failed one must not be reported twice.
            EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("Cannot change the player records in")));
            if (!diskFull) {
                EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("records.sqlite: database or disk is full")));
            }
            // The save that found no room changed nothing.
            EXPECT_EQ(client.record(player)["balance"], 10'000 + saved);
        }
    }
}

} // namespace
} // namespace korvana::service
