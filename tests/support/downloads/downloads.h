#pragma once

#include <memory>
#include <string>
#include <vector>

namespace korvana::test {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isLink = false;
};

/// An archive of the entries, names unchecked and bytes uncompressed.
std::string zipBytes(const std::vector<ZipEntry>& entries);

/// A real HTTP server on a free loopback port that misbehaves on request.
class WebHost {
public:
    enum class Manner {
        Whole,
        /// Hangs up after half of the body.
        CutShort,
        /// Sends half of the body, and the rest once `release()` has been called.
        Held,
        /// Sends no length.
        Chunked,
    };

    struct Request {
        /// With the query.
        std::string target;
        std::string contentType;
        std::string body;
        int clientPort;
    };

    WebHost();
    ~WebHost();

    /// "http://127.0.0.1:PORT"
    std::string address() const;

    /// Sets the answer for a path. All others get a 404.
    void serve(const std::string& path, std::string body, Manner manner = Manner::Whole, int status = 200);
    void forget(const std::string& path);
    void release();
    /// While it does not listen, connections to its port are refused.
    void setListening(bool listening);

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace korvana::test
