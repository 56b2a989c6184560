#pragma once

#include "platform/base/owner.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::backend {

/// Why a request failed. It never holds a secret.
struct Error {
    static constexpr std::string_view notOwner = "NotOwner";
    static constexpr std::string_view invalidSocialToken = "InvalidSocialToken";
    static constexpr std::string_view notFound = "NotFound";
    /// The disk of the device's own records is full, and nothing was changed.
    static constexpr std::string_view insufficientStorage = "InsufficientStorage";
    /// The service has applied a later save of this device's name for the player, or this one's number with another.
    static constexpr std::string_view sequenceBehind = "SequenceBehind";
    /// Another proof has used this device's name for the player first.
    static constexpr std::string_view deviceNameTaken = "DeviceNameTaken";

    /// The service's word for the failure when the service gave one, else what went wrong on the way.
    std::string type;
    /// The answer's HTTP status; 0 when none came whole.
    int status = 0;
    /// Seconds after which the answer asked to be asked again.
    std::optional<double> retryAfter;
    /// The service itself answered, in one of its own error types: not a proxy's page, nor a firewall's.
    bool byService = false;
    /// With `SequenceBehind`: the highest number that the service applied of the save's name for the player, and the
    /// write id of the save that it was, where the service knows it. A store that still holds that save's row knows
    /// that every row of that player before it under that name was answered.
    std::optional<std::int64_t> highest;
    std::optional<std::string> highestWriteId;

    /// The service looked at the request itself and will not carry it out as it is, however often it comes. Only its
    /// own words say so: whatever else fails may go through later, a proxy's or a firewall's page of any status
    /// included. Of these, only a refusal of the save itself ends a save (retry_policy.h).
    bool isRefusal() const { return byService && status / 100 == 4 && status != 401; }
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
