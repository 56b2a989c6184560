#pragma once

#include "platform/base/owner.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::backend {

/// Why a request failed. It never holds a secret.
struct Error {
    /// The proof that was shown is not one for that record.
    static constexpr std::string_view notOwner = "NotOwner";
    static constexpr std::string_view invalidSocialToken = "InvalidSocialToken";
    static constexpr std::string_view notFound = "NotFound";
    /// The disk of the device's own records is full, and nothing was changed.
    static constexpr std::string_view insufficientStorage = "InsufficientStorage";

    /// The service's word for its refusal, or what went wrong on the way.
    std::string type;
    /// The answer's HTTP status; 0 when none came whole.
    int status = 0;
    /// Seconds after which the answer asked to be asked again.
    std::optional<double> retryAfter;

    /// The service looked at the request itself and will not carry it out, however often it comes: malformed, not
    /// the caller's, a write id that came before with another change, too large. Whatever else fails may go through
    /// later: a timeout or a limit of rate on the way (408, 425, 429), a service that cannot answer for now (5xx), a
    /// broken connection.
    bool isRefusal() const { return status == 400 || status == 403 || status == 409 || status == 413; }
    /// The proof was not taken as it was shown: connecting again may mend that.
    bool isUnauthorized() const { return status == 401; }
    /// Whoever answered asked for patience, not for another connection.
    bool asksToWait() const { return retryAfter || status == 408 || status == 425 || status == 429; }
};

using Failed = std::function<void(const Error&)>;

/// Posts a JSON object to the service, and in a later turn calls one of the two callbacks. Nothing is sent to an
/// address that is not safe for credentials. An answer for which `isSound` is false, or throws, is a failure.
void exchange(const Owner& owner, const std::string& url, const nlohmann::json& request,
              std::function<bool(const nlohmann::json&)> isSound, std::function<void(const nlohmann::json&)> done,
              Failed failed);

/// So many random bytes as hexadecimal digits.
std::string randomToken(std::size_t bytes);

} // namespace korvana::backend
