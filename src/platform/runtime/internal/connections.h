#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace korvana::runtime {

/// The HTTP sessions that no request is using. Each keeps its connections open for the next.
class Connections {
public:
    class Session;

    Connections();
    ~Connections();

    std::unique_ptr<Session> take();
    void giveBack(std::unique_ptr<Session> session);

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Session>> idle_;
};

} // namespace korvana::runtime
