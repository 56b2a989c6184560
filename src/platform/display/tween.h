#pragma once

#include "platform/base/owner.h"

#include <functional>
#include <vector>

namespace korvana::display {

class DisplayObject;

/// Turns the elapsed share of a tween's time into the share of its way.
using Easing = double (*)(double);

namespace ease {
double linear(double t);
double in(double t);
double out(double t);
double inOut(double t);
/// Overshoots by a tenth and comes back.
double outBack(double t);
} // namespace ease

/// Moves numbers to new values on the frame clock. It is described in one expression and then runs by itself:
/// `tween(popUp, 0.5).scale(popUp, 1).to(popUp.alpha, 1).easing(ease::outBack).onComplete([this] { ... });`
class Tween {
public:
    static constexpr int forever = 0;

    /// The number, which must live as long as the owner, starts from what it is once the delay is over.
    Tween& to(double& value, double end);
    Tween& scale(DisplayObject& node, double end);
    /// For a value behind a setter.
    Tween& drive(double start, double end, std::function<void(double)> set);

    Tween& easing(Easing curve);
    Tween& delay(double seconds);
    /// Runs so many times in all, or `forever`.
    Tween& repeat(int count);
    /// Every second run goes backwards.
    Tween& reverse();
    Tween& onComplete(std::function<void()> callback);
    /// Stops the tween where it is when this second owner ends too: pass an Activity to be able to cancel it.
    Tween& during(const Owner& activity);

private:
    friend Tween& tween(const Owner& owner, double seconds);

    struct Track {
        double* value;
        std::function<void(double)> set;
        double start;
        double end;
    };

    bool isWanted() const;
    void advance(double seconds);
    void apply(double share);

    Owner running_;
    std::vector<Lifetime> owners_;
    std::vector<Track> tracks_;
    std::function<void()> onComplete_;
    Easing easing_ = ease::linear;
    double duration_ = 0;
    double time_ = 0; ///< Negative during the delay.
    int runs_ = 1;
    bool reverse_ = false;
    bool started_ = false;
};

/// Starts a tween that ends with `owner`, as a rule the node that it moves. Do not keep the reference.
Tween& tween(const Owner& owner, double seconds);

} // namespace korvana::display
