#pragma once

#include <exception>

namespace korvana::service {

/// Why a request is not carried out. It is thrown, and reaches the client as a status and an error type.
struct Refusal : std::exception {
    Refusal(int status, const char* type) : status(status), type(type) {}
    const char* what() const noexcept override { return type; }

    int status;
    const char* type;

    static Refusal malformed() { return {400, "MalformedRequest"}; }
    static Refusal unknownGame() { return {401, "UnknownGame"}; }
    static Refusal invalidToken() { return {401, "InvalidSocialToken"}; }
    static Refusal notOwner() { return {403, "NotOwner"}; }
    static Refusal notFound() { return {404, "NotFound"}; }
    static Refusal recordExists() { return {409, "RecordExists"}; }
    static Refusal alreadyLinked() { return {409, "AlreadyLinked"}; }
    static Refusal tooLarge() { return {413, "RequestTooLarge"}; }
};

} // namespace korvana::service
