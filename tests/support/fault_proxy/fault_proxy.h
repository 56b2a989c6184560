#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace korvana::test {

enum class Fault {
    None,
    /// The service carries the request out at once, and its answer comes a moment late.
    Delay,
    /// The request does not reach the service until `release()`.
    Hold,
    /// The service carries the request out, and the connection is cut in place of the answer.
    DropAnswer,
    /// The request never reaches the service, and is answered with a 503.
    Refuse,
    /// The request never reaches the service, and is answered with a 200 and JSON that means nothing.
    Garble,
    /// The request never reaches the service, and is answered as a limit of rate on the way answers: 429, with
    /// "Retry-After: 1".
    RateLimit,
    /// The same with a 408, as a proxy answers a request that came too slowly.
    RequestTimeout,
    /// The request never reaches the service, and is answered as the service refuses a save for good: 409
    /// `WriteIdReused`.
    Conflict,
    /// The request never reaches the service, and is answered with a page of HTML as a firewall or a proxy forbids
    /// it: 403.
    Forbidden,
    /// The same as a load balancer answers a header that is too long for it: 400.
    BadRequest,
    /// The same as a proxy answers a body that is larger than it takes: 413.
    TooLarge,
    /// The request never reaches the service, and is answered as a limit of rate that asks for no wait at all: 429,
    /// with "Retry-After: 0".
    AskAgainAtOnce,
    /// The request never reaches the service, and is answered as the service answers a proof that it does not take:
    /// 401 `InvalidSocialToken`.
    Unauthorized,
    /// The request never reaches the service, and is answered as the service answers a save whose number it has
    /// passed: 409 `SequenceBehind`.
    Behind,
    /// The same as the service answers a save under a device name that another proof holds: 403 `DeviceNameTaken`.
    NameTaken,
    /// The request never reaches the service, and is answered as the service answers a path that it does not route,
    /// as a wrong prefix or a deployment rolling back makes it: 404 `NotFound`.
    NotRouted,
    /// The same as the service answers while its database is away: 503 `ServiceUnavailable`, with "Retry-After: 2".
    Unavailable,
    /// The request reaches the service with its body in chunks, as a proxy may frame it again.
    Chunked,
};

/// Stands between the game and a service, on a loopback port of its own, and spoils chosen requests.
class FaultProxy {
public:
    /// Chooses a request's fault by its path and body. Called on the proxy's threads, one call at a time.
    using Rule = std::function<Fault(const std::string& path, const std::string& body)>;
    static constexpr int always = std::numeric_limits<int>::max();

    explicit FaultProxy(std::string serviceAddress);
    ~FaultProxy();

    std::string address() const;

    void setRule(Rule rule);
    /// A rule that spoils the next so many requests whose path ends like this.
    void inject(Fault fault, std::string pathEnd, int count = always);
    /// Takes the rule away.
    void heal() { setRule({}); }

    /// Waits until a request is being held, calling `meanwhile` now and then; false when none comes.
    bool awaitHeld(const std::function<void()>& meanwhile = {});
    void release();

    /// How many requests have come whose path ends like this.
    int requestCount(const std::string& pathEnd) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace korvana::test
