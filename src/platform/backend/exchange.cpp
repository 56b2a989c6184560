/*
 * Posts one JSON request and sorts what comes back: an answer that succeeded and passes the
 * caller's test goes to `done`, anything else to `failed` as an Error. The errors are graded on
 * the way, since Error::isRefusal() rests on whether the service itself spoke. Random tokens in
 * hexadecimal are made here too.
 */
#include "platform/backend/exchange.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/http.h"
#include "platform/runtime/secure_random.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>

namespace korvana::backend {
namespace {

using nlohmann::json;

/// Every error type of the service's own. A type outside them, or one in an answer that is not a failure of the
/// service's kind, came from something on the way.
constexpr std::string_view serviceTypes[] = {
    "MalformedRequest", "NotOwner",        "WriteIdReused",      "RequestTooLarge",     "ResultTooLarge",
    "SequenceBehind",   "DeviceNameTaken", "UnknownGame",        "InvalidSocialToken",  "NotFound",
    "RecordExists",     "AlreadyLinked",   "ServiceUnavailable", "InsufficientStorage", "InternalError"};

/// A member that is not as the service writes it is left out: the store then takes a new name, as it would without it.
void readHighest(Error& error, const json& answer) {
    const auto highest = answer.find("highest");
    if (highest == answer.end() || !highest->is_number_integer())
        return;
    error.highest = highest->get<std::int64_t>();
    // Read only after a sound number, so an id does not stand without the number it belongs to.
    if (const auto writeId = answer.find("highestWriteId"); writeId != answer.end() && writeId->is_string())
        error.highestWriteId = writeId->get<std::string>();
}

Error errorOf(const runtime::HttpResponse& response, const json& answer) {
    // Starts as a fault on the way, with `byService` false; only the checks below can make it the
    // service's own word.
    Error error{response.error, response.status, response.retryAfter};
    const auto type = answer.is_object() ? answer.find("error") : answer.end();
    if (response.status / 100 != 4 && response.status / 100 != 5)
        return error;
    // A proxy's 403 with `{"error": "Forbidden"}` stops here and is no refusal, while a 404 with
    // "NotFound" goes on and is one.
    if (type == answer.end() || !type->is_string() ||
        std::ranges::find(serviceTypes, type->get_ref<const std::string&>()) == std::end(serviceTypes))
        return error;
    error.type = type->get<std::string>();
    error.byService = true;
    if (error.type == Error::sequenceBehind)
        readHighest(error, answer);
    return error;
}

// An answer that is no object fails before `isSound` sees it, so a test may call at() directly;
// what at() throws for a missing member counts as unsound.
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
        // Put off to a later turn, so that `failed` does not run while the caller is still inside
        // exchange().
        runtime::later(owner, [failed] { failed({"InsecureAddress (a service on another machine needs https)"}); });
        return;
    }
    // Bytes that are not valid UTF-8 are replaced in the body, where a strict dump() would throw.
    runtime::httpRequest(owner,
                         {.url = url,
                          .method = runtime::HttpRequest::Method::Post,
                          .headers = {"Content-Type: application/json"},
                          .body = request.dump(-1, ' ', false, json::error_handler_t::replace)},
                         [=](const runtime::HttpResponse& response) {
                             // Parses without throwing: a page of HTML gives a discarded value,
                             // which is no object, and both errorOf() and passes() allow for that.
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
    // Two digits for each byte, so 32 bytes give 64. The function also writes a closing zero,
    // hence the size plus one: it lands on the string's own terminator.
    sodium_bin2hex(digits.data(), digits.size() + 1, reinterpret_cast<const unsigned char*>(random.data()), bytes);
    return digits;
}

} // namespace korvana::backend
