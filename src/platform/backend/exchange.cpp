#include "platform/backend/exchange.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/http.h"
#include "platform/runtime/secure_random.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace korvana::backend {
namespace {

using nlohmann::json;

Error errorOf(const runtime::HttpResponse& response, const json& answer) {
    const auto type = answer.find("error");
    return {type != answer.end() && type->is_string() ? type->get<std::string>() : response.error, response.status,
            response.retryAfter};
}

bool passes(const std::function<bool(const json&)>& isSound, const json& answer) {
    try {
        return answer.is_object() && (!isSound || isSound(answer));
    } catch (const json::exception&) {
        return false;
    }
}

} // namespace

void exchange(const Owner& owner, const std::string& url, const json& request, std::function<bool(const json&)> isSound,
              std::function<void(const json&)> done, Failed failed) {
    if (!runtime::isSafeForCredentials(url)) {
        runtime::later(owner, [failed] { failed({"InsecureAddress (a service on another machine needs https)"}); });
        return;
    }
    runtime::httpRequest(owner,
                         {.url = url,
                          .method = runtime::HttpRequest::Method::Post,
                          .headers = {"Content-Type: application/json"},
                          .body = request.dump(-1, ' ', false, json::error_handler_t::replace)},
                         [=](const runtime::HttpResponse& response) {
                             const json answer = json::parse(response.body, nullptr, false);
                             if (!response.ok())
                                 failed(errorOf(response, answer));
                             else if (!passes(isSound, answer))
                                 failed({"MalformedAnswer"});
                             else
                                 done(answer);
                         });
}

std::string randomToken(std::size_t bytes) {
    const std::string random = runtime::secureRandomBytes(bytes);
    std::string digits(2 * bytes, '\0');
    sodium_bin2hex(digits.data(), digits.size() + 1, reinterpret_cast<const unsigned char*>(random.data()), bytes);
    return digits;
}

} // namespace korvana::backend
