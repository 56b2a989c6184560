#pragma once

#include "platform/base/owner.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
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

    /// The service looked at the request and will not carry it out, however often it comes. A failure on the way,
    /// or a service that cannot answer for now (5xx), may go through later.
    bool isRefusal() const { return status >= 400 && status < 500; }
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
