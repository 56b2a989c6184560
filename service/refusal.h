#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace korvana::service {

/// Why a request is not carried out. It is thrown, and reaches the client as a status and an error type.
struct Refusal : std::exception {
    Refusal(int status, const char* type) : status(status), type(type) {}
    const char* what() const noexcept override { return type; }

    int status;
    const char* type;
    /// Seconds after which the client may ask again, sent as Retry-After; 0 sends none.
    int retryAfter = 0;
    /// The highest sequence applied of the save's device, sent beside the error type.
    std::optional<std::int64_t> highest;
    /// The write id of the save that set it, where the service knows it: a device that still holds that save's row
    /// under that name did not go back, and knows that its player's rows up to it were answered.
    std::optional<std::string> highestWriteId;

    static Refusal malformed() { return {400, "MalformedRequest"}; }
    static Refusal unknownGame() { return {401, "UnknownGame"}; }
    static Refusal invalidToken() { return {401, "InvalidSocialToken"}; }
    static Refusal notOwner() { return {403, "NotOwner"}; }
    static Refusal notFound() { return {404, "NotFound"}; }
    static Refusal recordExists() { return {409, "RecordExists"}; }
    static Refusal alreadyLinked() { return {409, "AlreadyLinked"}; }
    /// A write's id came again with another change than the one it was first taken by.
    static Refusal writeIdReused() { return {409, "WriteIdReused"}; }
    /// A numbered save whose device has had a higher one applied, or the same one under another write id: the device's
    /// numbers went back, and it must send its saves under a new name.
    static Refusal sequenceBehind(std::int64_t highest, std::optional<std::string> writeId) {
        Refusal refusal{409, "SequenceBehind"};
        refusal.highest = highest;
        refusal.highestWriteId = std::move(writeId);
        return refusal;
    }
    /// A numbered save under a device name that another proof first used for the record.
    static Refusal deviceNameTaken() { return {403, "DeviceNameTaken"}; }
    static Refusal tooLarge() { return {413, "RequestTooLarge"}; }
    /// A change whose result the record could not hold to the unit; nothing was changed.
    static Refusal resultTooLarge() { return {400, "ResultTooLarge"}; }
    /// The database's disk is full; nothing was changed.
    static Refusal noRoom() { return {507, "InsufficientStorage"}; }
    /// The request changed nothing and may be sent again once `seconds` have passed, a second at least.
    static Refusal unavailable(int seconds) {
        Refusal refusal{503, "ServiceUnavailable"};
        refusal.retryAfter = std::max(seconds, 1);
        return refusal;
    }
    /// The same, for when the service expects the database back: after `wait`, to the next whole second, and within a
    /// minute, so that a guess from a queue that has just grown long keeps nobody away for long.
    static Refusal unavailableFor(std::chrono::steady_clock::duration wait) {
        constexpr std::chrono::seconds longest{60};
        return unavailable(static_cast<int>(
            std::chrono::ceil<std::chrono::seconds>(std::min<std::chrono::steady_clock::duration>(wait, longest))
                .count()));
    }
};

} // namespace korvana::service
