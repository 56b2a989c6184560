/*
 * Holds the retry policy to tables of answers. retryAfter() turns the number of earlier failures,
 * an error and a draw into the next step and a wait in seconds; untilTold() turns the seconds of
 * failing so far and an error into the time that is left before the failure is told. The draw is
 * passed in, so each row has one exact answer and needs no clock or network. Many rows differ in
 * who answered, the service or something on the way to it, because the same status leads to
 * different steps.
 */
#include "platform/backend/retry_policy.h"

#include <gtest/gtest.h>

namespace korvana::backend {
namespace {

using Step = Retry::Step;

Error service(int status, const char* type) {
    return {.type = type, .status = status, .byService = true};
}

// Leaves byService at its default and makes the type from the status alone, such as "HTTP status
// 502", as for an answer that does not carry the service's own word.
Error onTheWay(int status, std::optional<double> retryAfter = std::nullopt) {
    return {.type = "HTTP status " + std::to_string(status), .status = status, .retryAfter = retryAfter};
}

TEST(RetryPolicy, OnlyTheServicesOwnRefusalEndsASaveAndItsNumbersTakeANewName) {
    // Rows with the same status carry the rule: a 403 NotOwner of the service ends the save, while
    // a proxy's 403 is waited out. The service's own 409 leads to End, Wait or Rename, depending
    // on its type. A 401 asks for the proof again, whoever sent it.
    const struct {
        const char* answer;
        Error error;
        Step step;
    } cases[] = {
        {"the service's malformed", service(400, "MalformedRequest"), Step::End},
        {"the service's too large a result", service(400, "ResultTooLarge"), Step::End},
        {"the service's not the owner", service(403, "NotOwner"), Step::End},
        {"the service's write id reused", service(409, "WriteIdReused"), Step::End},
        {"the service's too large", service(413, "RequestTooLarge"), Step::End},
        {"the service's path that it does not route", service(404, "NotFound"), Step::Wait},
        {"the service's word for a request that is no save", service(409, "RecordExists"), Step::Wait},
        {"the service's numbers further on", service(409, "SequenceBehind"), Step::Rename},
        {"the service's name of another proof", service(403, "DeviceNameTaken"), Step::Rename},
        {"a load balancer's 400 for a long header", onTheWay(400), Step::Wait},
        {"a proxy's or a firewall's 403 page", onTheWay(403), Step::Wait},
        {"a proxy's 409", onTheWay(409), Step::Wait},
        {"a proxy's 413", onTheWay(413), Step::Wait},
        {"a limit of rate", onTheWay(429, 1), Step::Wait},
        {"the service's busy database",
         {.type = "ServiceUnavailable", .status = 503, .retryAfter = 2, .byService = true},
         Step::Wait},
        {"the service's full disk", service(507, "InsufficientStorage"), Step::Wait},
        {"a broken connection", {.type = "Couldn't connect to server"}, Step::Wait},
        {"the service's 401", service(401, "InvalidSocialToken"), Step::Authenticate},
        {"a proxy's 401", onTheWay(401), Step::Authenticate},
    };
    for (const auto& [answer, error, step] : cases)
        EXPECT_EQ(retryAfter(0, error, 0.5).step, step) << answer;
}

TEST(RetryPolicy, AProofIsShownAgainOnlyAfterTheFirstFailureAndThenA401IsWaitedOut) {
    EXPECT_EQ(retryAfter(0, service(401, "InvalidSocialToken"), 0), Retry{Step::Authenticate});
    // From the second failure on, a 401 takes the common backoff: 2 s after one failure, 32 s
    // after five. The parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(retryAfter(1, service(401, "InvalidSocialToken"), 0), (Retry{Step::Wait, 2}));
    EXPECT_EQ(retryAfter(5, onTheWay(401), 0), (Retry{Step::Wait, 32}));
}

TEST(RetryPolicy, RetryAfterIsAFloorUnderTheBackoffAndNoWaitIsShorterThanASecond) {
    // At a draw of 0 the backoff is 2 to the power of the failures, at most 60 s. A draw of 0.5
    // takes a quarter off, so 4 s become 3 and 60 become 45; a result below 1 s is raised to 1.
    // The longer of backoff and Retry-After counts: 3 against 16 gives 16, 30 against 1 gives 30.
    // A Retry-After is spread upwards, here from 30 to 33, so that the call does not come earlier
    // than asked. A week is cut to an hour.
    const struct {
        const char* answer;
        int failures;
        Error error;
        double draw;
        double seconds;
    } cases[] = {
        {"the first failure", 0, onTheWay(502), 0, 1},
        {"the first failure, spread as far as it goes", 0, onTheWay(502), 0.999, 1},
        {"the third, spread", 2, onTheWay(502), 0.5, 3},
        {"the backoff's end", 30, onTheWay(502), 0, 60},
        {"the backoff's end, spread", 30, onTheWay(502), 0.5, 45},
        {"Retry-After: 0", 0, onTheWay(429, 0), 0, 1},
        {"Retry-After: 0 after a long outage", 8, onTheWay(429, 0), 0, 60},
        {"a Retry-After below the backoff", 4, onTheWay(503, 3), 0, 16},
        {"a Retry-After above the backoff", 0, onTheWay(503, 30), 0, 30},
        {"a Retry-After above the backoff, spread", 0, onTheWay(503, 30), 0.4, 33},
        {"a Retry-After of a week", 0, onTheWay(503, 604'800), 0, 3600},
        {"the service's own numbers again", 1, service(409, "SequenceBehind"), 0, 2},
    };
    for (const auto& [answer, failures, error, draw, seconds] : cases)
        EXPECT_DOUBLE_EQ(retryAfter(failures, error, draw).seconds, seconds) << answer;
    // A new name is taken at once the first time.
    EXPECT_EQ(retryAfter(0, service(403, "DeviceNameTaken"), 0.7), Retry{Step::Rename});
}

TEST(RetryPolicy, WhatAsksForPatienceIsToldOnlyOnceTheSavesHaveFailedForHalfAMinute) {
    // 12 s of failing leave 18 of the 30, and from 30 on the rest stays 0 instead of going
    // negative. A 429 and a 408 ask for patience even without a Retry-After, a 503 only with one.
    const struct {
        const char* answer;
        double failing;
        Error error;
        double untilTold;
    } cases[] = {
        {"a broken connection", 0, {.type = "Couldn't connect to server"}, 0},
        {"a proxy's 503", 0, onTheWay(503), 0},
        {"the service's path that it does not route", 0, service(404, "NotFound"), 0},
        {"a limit of rate", 0, onTheWay(429), 30},
        {"a timeout on the way", 12, onTheWay(408), 18},
        {"the service's busy database",
         3,
         {.type = "ServiceUnavailable", .status = 503, .retryAfter = 2, .byService = true},
         27},
        {"a Retry-After after half a minute", 30, onTheWay(503, 2), 0},
        {"a Retry-After after an hour", 3600, onTheWay(503, 2), 0},
    };
    for (const auto& [answer, failing, error, seconds] : cases)
        EXPECT_DOUBLE_EQ(untilTold(failing, error), seconds) << answer;
}

} // namespace
} // namespace korvana::backend
