#include "platform/backend/retry_policy.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace korvana::backend {
namespace {

constexpr double shortestWait = 1;
constexpr double longestBackoff = 60;
/// What an answer may ask for at most: longer is a mistake of whoever answered, not a plan.
constexpr double longestAsked = 3600;
/// How long saves may fail in answers that ask for patience before the player hears of it.
constexpr double lastingOutage = 30;

/// The service's words for a save that it will never apply as it is. Its other refusals are of something on the save's
/// way, such as a path that it does not route, which a deployment rolling back or a proxy's prefix may make.
constexpr std::string_view refusalsOfTheSave[] = {"MalformedRequest", "NotOwner", "WriteIdReused", "RequestTooLarge",
                                                  "ResultTooLarge"};

bool refusesTheSave(const Error& error) {
    return error.isRefusal() && std::ranges::find(refusalsOfTheSave, error.type) != std::end(refusalsOfTheSave);
}

} // namespace

double waitAfter(int failures, const Error& error, double draw) {
    const double backoff = std::min(longestBackoff, shortestWait * std::exp2(std::clamp(failures, 0, 16)));
    double wait = backoff * (1 - draw / 2);
    if (error.retryAfter)
        wait = std::max(wait, std::min(*error.retryAfter, longestAsked) * (1 + draw / 4));
    return std::max(shortestWait, wait);
}

Retry retryAfter(int failures, const Error& error, double draw) {
    if (error.byService && (error.type == Error::sequenceBehind || error.type == Error::deviceNameTaken))
        // A service that says so again at once is not asked again at once.
        return {Retry::Step::Rename, failures == 0 ? 0 : waitAfter(failures, error, draw)};
    if (refusesTheSave(error))
        return {Retry::Step::End};
    if (error.isUnauthorized() && failures == 0)
        return {Retry::Step::Authenticate};
    return {Retry::Step::Wait, waitAfter(failures, error, draw)};
}

double untilTold(double failing, const Error& error) {
    return error.asksToWait() ? std::max(0.0, lastingOutage - failing) : 0;
}

} // namespace korvana::backend
