#pragma once

#include "platform/runtime/work.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace korvana::runtime {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers;
    std::string body;
    /// The request fails when connecting takes this long, or nothing moves for this long.
    std::chrono::seconds patience{15};
};

struct HttpResponse {
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
    /// Empty after a complete answer with a 2xx status. It never holds the address's query, which may be signed.
    std::string error;
    /// The seconds that a Retry-After header asked for.
    std::optional<double> retryAfter;

    bool ok() const { return error.empty(); }
};

using HttpDone = std::function<void(HttpResponse response)>;

/// Sends a request over http or https and answers in a later turn. Certificates are verified, and connections are kept
/// for the next request. A GET follows redirects and is broken off when its owner ends; a POST is carried through.
/// Requests run side by side, so whoever needs an order waits for each answer.
/// One whose kept connection dies before the answer is sent again, so a POST must be safe to repeat.
void httpRequest(const Owner& owner, HttpRequest request, HttpDone done, Progress progress = {});

inline void httpGet(const Owner& owner, std::string url, HttpDone done, Progress progress = {}) {
    httpRequest(owner, {.url = std::move(url)}, std::move(done), std::move(progress));
}

/// Whether credentials may be sent to an address: over https to any host, over plain http only to this machine.
bool isSafeForCredentials(const std::string& url);

/// The text with every character escaped that has a meaning in an address.
std::string urlEscape(std::string_view text);

} // namespace korvana::runtime
