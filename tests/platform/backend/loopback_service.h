#pragma once

#include "platform/backend/connections.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korvana::backend {

/// A service on loopback that answers each save with the next of its answers, the last one for good, and keeps what
/// each save carried.
class LoopbackService {
public:
    struct Heard {
        std::string device;
        std::int64_t sequence;
        std::string writeId;
    };
    struct Answer {
        int status;
        std::string body;
        /// Sent as Retry-After when set.
        std::string retryAfter;
    };

    /// `meanwhile` is called as each save comes, before it is answered.
    explicit LoopbackService(std::vector<Answer> answers, std::function<void()> meanwhile = {})
        : answers_(std::move(answers)), meanwhile_(std::move(meanwhile)) {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const nlohmann::json body = nlohmann::json::parse(request.body);
            const std::lock_guard lock(mutex_);
            if (meanwhile_)
                meanwhile_();
            heard_.push_back({body.at("device"), body.at("sequence"), body.at("writeId")});
            const auto& [status, answer, retryAfter] = answers_.at(std::min(heard_.size(), answers_.size()) - 1);
            response.status = status;
            if (!retryAfter.empty())
                response.set_header("Retry-After", retryAfter);
            response.set_content(answer, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackService() { server_.stop(); }

    PlayerConnection connection() const {
        return {{"http://127.0.0.1:" + std::to_string(port_), "test"}, {.userId = "kvtest000000"}};
    }
    std::vector<Heard> heard() const {
        const std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    std::vector<Answer> answers_;
    std::function<void()> meanwhile_;
    httplib::Server server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
    std::jthread thread_;
};

/// An answer that applies a save.
inline const LoopbackService::Answer applied{200, R"({"record": {"balance": 1}})"};

} // namespace korvana::backend
