/*
 * Runs the built service as a child process over one database, kills it eight times while 36
 * threads save to three records, and checks that each record ends as exactly what its answered
 * saves add up to. The main thread stops and starts the program, the device threads ask for the
 * current address before every attempt, and a further thread drains the program's output into a
 * log. The address and the log are shared under one mutex, and an atomic flag tells the devices
 * that the storm is over. The test runs once on SQLite and once on PostgreSQL.
 */
#include "platform/runtime/files.h"
#include "tests/service/client.h"
#include "tests/support/postgres/temporary_postgres.h"
#include "tests/support/process/child_process.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <random>
#include <thread>

namespace korvana::service {
namespace {

using namespace std::chrono_literals;

constexpr int recordCount = 3;
constexpr int devicesARecord = 12;
constexpr int kills = 8;

/// The program, killed and started again over one database while devices write to it.
class KillStorm : public testing::TestWithParam<std::string> {
protected:
    KillStorm() {
        if (GetParam() == "PostgreSQL")
            postgres = std::make_unique<test::TemporaryPostgres>();
        start();
    }

    ~KillStorm() override {
        service->stop(SIGKILL);
        logging = {};
    }

    void start() {
        // Assigning an empty jthread joins the old reader, which holds a reference to the program
        // that the next line replaces. The reader ends only with the program's output, so the
        // program must have been stopped before.
        logging = {};
        service = std::make_unique<test::ChildProcess>(
            std::vector<std::string>{runtime::executableFolder() / "korvana-service", "--listen", "127.0.0.1:0", "--db",
                                     postgres ? postgres->address() : (folder.path() / "records.sqlite").string()});
        // With port 0 the system picks the port, so this line is where the address comes from. It
        // is taken before the reader thread starts, which would otherwise compete for it.
        const std::string line = service->readLine().value_or("");
        if (!line.starts_with("Listening on http://"))
            throw std::runtime_error("The service did not start: " + line);
        const std::lock_guard lock(mutex);
        address = line.substr(line.find("http://"));
        // Read on, so that the program is never held up by a full pipe.
        logging = std::jthread([this, &program = *service] {
            while (const auto logged = program.readLine()) {
                const std::lock_guard lock(mutex);
                log.push_back(*logged);
            }
        });
    }

    std::string currentAddress() {
        const std::lock_guard lock(mutex);
        return address;
    }

    /// Saves one coin amount after another until the storm is over, each until it is answered, under its own write
    /// id however often it has to be sent; and gives the sum of them. A write that has not been answered in the end
    /// is not counted, and spoils the sum.
    std::optional<double> play(const json& player, unsigned seed) {
        std::mt19937 dice(seed);
        double answered = 0;
        while (storming) {
            // Whole numbers from 1 to 9, which a double adds up without rounding, so that the sums
            // can be compared exactly.
            const double coins = 1 + dice() % 9;
            const json write = with(addCoins(coins), {{"writeId", newSecret().substr(0, 16)}});
            for (;;) {
                Client client(currentAddress());
                client.http.set_read_timeout(5s);
                if (client.call("save", player, write).status == 200)
                    break;
                if (std::chrono::steady_clock::now() > giveUp)
                    return std::nullopt;
                std::this_thread::sleep_for(5ms);
            }
            answered += coins;
        }
        return answered;
    }

    test::TempFolder folder;
    std::unique_ptr<test::TemporaryPostgres> postgres;
    std::mutex mutex;
    std::string address;
    std::unique_ptr<test::ChildProcess> service;
    std::vector<std::string> log;
    std::jthread logging;
    std::atomic<bool> storming = true;
    const std::chrono::steady_clock::time_point giveUp = std::chrono::steady_clock::now() + 60s;
};

INSTANTIATE_TEST_SUITE_P(Stores, KillStorm, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

TEST_P(KillStorm, EndsWithEveryRecordTheSumOfItsAnsweredWrites) {
    std::vector<json> players;
    for (int record = 0; record < recordCount; ++record)
        players.push_back(Client(currentAddress()).newGuest("kvstorm0000" + std::to_string(record)));

    std::vector<std::optional<double>> answered(recordCount * devicesARecord);
    {
        // The guard below is declared after the threads and so destroyed before them: it ends the
        // storm first, and only then are the threads joined, also when start() throws.
        std::vector<std::jthread> devices;
        const std::unique_ptr<std::atomic<bool>, void (*)(std::atomic<bool>*)> calm(
            &storming, [](auto* storm) { *storm = false; });
        for (std::size_t device = 0; device < answered.size(); ++device)
            devices.emplace_back([&, device] { answered[device] = play(players[device % recordCount], device); });
        std::mt19937 dice(1);
        for (int kill = 0; kill < kills; ++kill) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50 + dice() % 250));
            service->stop(SIGKILL);
            start();
        }
    }

    Client client(currentAddress());
    for (int record = 0; record < recordCount; ++record) {
        double sum = 0;
        // Device n writes to record n % 3, so record 1 has the devices 1, 4, 7 and so on up to 34.
        // An unanswered one adds NAN, which equals nothing and so fails the comparison.
        for (std::size_t device = record; device < answered.size(); device += recordCount)
            sum += answered[device].value_or(NAN);
        EXPECT_EQ(client.record(players[record])["balance"], 10'000 + sum) << players[record]["userId"];
    }
    const std::lock_guard lock(mutex);
    EXPECT_EQ(log, std::vector<std::string>());
}

} // namespace
} // namespace korvana::service
