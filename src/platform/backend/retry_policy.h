#pragma once

#include "platform/backend/exchange.h"

namespace korvana::backend {

/// What becomes of a save after a try that did not apply it, and when.
struct Retry {
    enum class Step {
        /// The service refused the save itself for good, in one of its own words for that (MalformedRequest, NotOwner,
        /// WriteIdReused, RequestTooLarge, ResultTooLarge): it is dropped, and its player told.
        End,
        /// The service holds this device's name as another proof's, or has applied its numbers further: nothing ends,
        /// the store takes a new name and the player's unanswered saves go under it, in order, after `seconds`; unless
        /// the store still holds the save that the service names as its highest, and so did not go back.
        Rename,
        /// The proof is shown again at once, and then the save.
        Authenticate,
        /// The save stays kept and is sent again after `seconds`.
        Wait,
    };

    Step step = Step::Wait;
    double seconds = 0;

    friend bool operator==(const Retry&, const Retry&) = default;
};

/// The one rule for every failed try of a save. `failures` counts the tries of the player's saves that failed since
/// one got through or the player connected, this one not counted; `draw`, in [0, 1), spreads the waits, so that
/// devices that lost the service together do not come back together.
///
/// The wait doubles from a second with each failure up to a minute, less up to half; a Retry-After is a floor under it,
/// with up to a quarter more, and nothing is sent again sooner than a second after the last try, whatever an answer
/// asks. A proof is shown again only after the first failure, so that a 401 that lasts is waited out like any other.
Retry retryAfter(int failures, const Error& error, double draw);

/// The wait alone, by the same rule: for a request on a save's way that failed, such as the proof shown again, which
/// ends nothing whatever it is answered.
double waitAfter(int failures, const Error& error, double draw);

/// The seconds from now after which the player hears that their saves do not get through, once they have failed for
/// `failing` seconds, the last with `error`; 0 is at once. An answer that asks for patience (a 408, 425, 429 or a
/// Retry-After) is waited out in silence, but not for longer than about half a minute, whatever it asks.
double untilTold(double failing, const Error& error);

} // namespace korvana::backend
