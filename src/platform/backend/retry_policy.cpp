#include "platform/backend/retry_policy.h"

#include <algorithm>
#include <cmath>

namespace korvana::backend {
namespace {

constexpr double shortestWait = 1;
constexpr double longestBackoff = 60;
/// What an answer may ask for at most: longer is a mistake of whoever answered, not a plan.
constexpr double longestAsked = 3600;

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
    if (error.isRefusal())
        return {Retry::Step::End};
    if (error.isUnauthorized() && failures == 0)
        return {Retry::Step::Authenticate};
    return {Retry::Step::Wait, waitAfter(failures, error, draw)};
}

} // namespace korvana::backend
