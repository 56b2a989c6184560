/*
 * Steps numbers from a start to an end on the frame clock. The frame callback holds the shared
 * pointer that keeps a tween alive, and each tick turns elapsed time into a share, eases it and
 * writes it to the tracks. The chained setters run before the first tick, and the end of any owner
 * stops the motion where it is.
 */
#include "platform/display/tween.h"

#include "platform/display/display_object.h"
#include "platform/runtime/clock.h"

#include <cmath>

namespace korvana::display {

namespace ease {

double linear(double t) {
    return t;
}

double in(double t) {
    return t * t * t;
}

double out(double t) {
    return 1 - in(1 - t);
}

double inOut(double t) {
    // At 0.25 this gives in(0.5) / 2 = 0.0625, at 0.75 it gives 0.5 + 0.875 / 2 = 0.9375.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
}

double outBack(double t) {
    const double left = t - 1;
    // At t = 0 this is -1 + 1 = 0; the peak of about 1.1 comes near t = 0.58.
    return left * left * (2.70158 * left + 1.70158) + 1;
}

} // namespace ease

Tween& tween(const Owner& owner, double seconds) {
    const auto started = std::make_shared<Tween>();
    // The floor keeps the division by duration_ finite for zero seconds.
    started->duration_ = std::max(seconds, 1e-6);
    runtime::everyFrame(started->running_, [started](double passed) { started->advance(passed); });
    return started->during(owner);
}

Tween& Tween::to(double& value, double end) {
    tracks_.push_back({&value, {}, value, end});
    return *this;
}

Tween& Tween::scale(DisplayObject& node, double end) {
    return to(node.scaleX, end).to(node.scaleY, end).during(node);
}

Tween& Tween::drive(double start, double end, std::function<void(double)> set) {
    tracks_.push_back({nullptr, std::move(set), start, end});
    return *this;
}

Tween& Tween::easing(Easing curve) {
    easing_ = curve;
    return *this;
}

Tween& Tween::delay(double seconds) {
    time_ = -seconds;
    return *this;
}

Tween& Tween::repeat(int count) {
    runs_ = count;
    return *this;
}

Tween& Tween::reverse() {
    reverse_ = true;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::during(const Owner& activity) {
    owners_.push_back(activity.lifetime());
    return *this;
}

bool Tween::isWanted() const {
    return std::ranges::all_of(owners_, &Lifetime::alive);
}

void Tween::advance(double seconds) {
    if (!isWanted()) {
        running_.endLifetime();
        return;
    }
    time_ += seconds;
    if (time_ <= 0)
        return;
    // Read once, so that repeated runs share the same start.
    if (!std::exchange(started_, true)) {
        for (Track& track : tracks_)
            track.start = track.value ? *track.value : track.start;
    }

    // Frame times do not add up exactly; the nudge keeps the end from coming a tick late.
    const double progress = time_ / duration_;
    // With duration 0.5 and 2 runs, time 0.6 is run 1 at share 0.2, or 0.8 when reversed.
    const bool finished = runs_ != forever && progress + 1e-9 >= runs_;
    const double run = finished ? runs_ - 1 : std::floor(progress);
    const double share = finished ? 1 : progress - run;
    if (finished)
        running_.endLifetime();
    apply(reverse_ && std::fmod(run, 2) == 1 ? 1 - share : share);
    // Asked again because a setter in apply() may have ended an owner.
    if (finished && onComplete_ && isWanted())
        onComplete_();
}

void Tween::apply(double share) {
    // The ends bypass the curve, so that the values land exactly.
    const double way = share <= 0 || share >= 1 ? share : easing_(share);
    for (const Track& track : tracks_) {
        const double value = std::lerp(track.start, track.end, way);
        if (track.value)
            *track.value = value;
        else
            track.set(value);
    }
}

} // namespace korvana::display
