/*
 * Holds three separate visual effects: a number that counts up in a text field, a colour filter,
 * and a pair of sparkle emitters that circle a frame. The counter is driven by the frame clock,
 * the emitters by tweens that start one another leg after leg. The filter has no motion of its own
 * and recomputes itself whenever a value is set.
 */
#include "core/view/effects.h"

#include "platform/base/numbers.h"
#include "platform/display/tween.h"

namespace korvana::core {

using display::ParticleConfig;
using display::ParticleSystem;

void NumberAnimator::start(const Owner& owner) {
    startAnimating(owner);
    runtime::later(showing_, [this] {
        // If the clock has already moved the count, a late zero must not overwrite the newer
        // number.
        if (elapsed_ == 0)
            show(0);
    });
}

void NumberAnimator::advanceTime(double seconds) {
    constexpr double finalTime = 2;
    if (seconds == 0)
        return;
    // The final number was shown in an earlier tick, so this one only leaves the clock.
    if (elapsed_ >= finalTime) {
        stopAnimating();
        return;
    }
    elapsed_ += seconds;
    // Steps are whole numbers: counting to 500, 0.5 seconds show 125. The last step shows the
    // exact target, including any fraction that the steps cut.
    show(elapsed_ >= finalTime ? finalNumber_ : toInt32(elapsed_ / finalTime * finalNumber_));
}

void NumberAnimator::show(double number) {
    textField_.setText(formatter_.formatNumber(number));
}

ColorFilter::ColorFilter(double brightness, double contrast, double saturation)
    : brightness_(brightness), contrast_(contrast), saturation_(saturation) {
    adjustAllValues();
}

void ColorFilter::setBrightness(double amount) {
    brightness_ = amount;
    adjustAllValues();
}

void ColorFilter::setContrast(double amount) {
    contrast_ = amount;
    adjustAllValues();
}

void ColorFilter::setSaturation(double amount) {
    saturation_ = amount;
    adjustAllValues();
}

// Rebuilds from a reset, so repeated setter calls don't pile up, and applies contrast, brightness
// and saturation in this fixed order, whichever was set last.
void ColorFilter::adjustAllValues() {
    reset();
    if (contrast_ != 0)
        adjustContrast(contrast_);
    if (brightness_ != 0)
        adjustBrightness(brightness_);
    if (saturation_ != 0)
        adjustSaturation(saturation_);
}

SparkleFrame::SparkleFrame(const display::Texture& texture, std::string_view config, display::Container& parent,
                           double width, double height)
    : width_(width), height_(height) {
    // The configuration supplies the particle's look; the values below replace its own for both
    // systems.
    ParticleConfig settings = ParticleConfig::parse(config);
    settings.emissionRate = 12.5;
    settings.maxParticles = 65;
    settings.speed = {.mean = 1, .variance = 3};
    settings.tangentialAcceleration.variance = 1;
    for (auto& system : systems_) {
        system = make<ParticleSystem>(settings, texture);
        parent.addChild(system);
    }
}

void SparkleFrame::moveTo(double x, double y) {
    for (const auto& system : systems_)
        system->moveTo(x, y);
}

void SparkleFrame::start() {
    travelling_.cancel();
    auto& [first, second] = systems_;
    // The second emitter begins at the corner opposite the origin, so its leftward leg runs while
    // the first goes right.
    second->emitterX = width_;
    second->emitterY = height_;
    first->start();
    second->start();
    travel(*first, Rightwards);
    travel(*second, Leftwards);
}

void SparkleFrame::stop() {
    travelling_.cancel();
    for (const auto& system : systems_)
        system->stop();
}

void SparkleFrame::changeVisibility(bool visible) {
    for (const auto& system : systems_)
        system->visible = visible;
}

template <class Change>
void SparkleFrame::reconfigure(Change change) {
    for (const auto& system : systems_) {
        change(system->config);
        system->pause();
    }
}

void SparkleFrame::setEmissionRate(double particlesPerSecond) {
    reconfigure([=](ParticleConfig& config) { config.emissionRate = particlesPerSecond; });
}

void SparkleFrame::setMaxNumParticles(int count) {
    reconfigure([=](ParticleConfig& config) { config.maxParticles = count; });
}

void SparkleFrame::setLifespan(double seconds) {
    reconfigure([=](ParticleConfig& config) { config.lifespan.mean = seconds; });
}

void SparkleFrame::setSpeedVariance(double variance) {
    reconfigure([=](ParticleConfig& config) { config.speed.variance = variance; });
}

// Moves one emitter along one side, then calls itself for the next. Leftwards and upwards legs end
// at 0. With a frame of 200 by 100 and a travel time of 0.8, a horizontal leg takes 1.6 seconds
// and a vertical one 0.4. Opposite sides take equal time, which keeps the two emitters diagonally
// opposed.
void SparkleFrame::travel(ParticleSystem& system, int leg) {
    const bool horizontal = leg == Rightwards || leg == Leftwards;
    const double end = leg == Rightwards ? width_ : leg == Downwards ? height_ : 0;
    // The modulo closes the loop: after Upwards (3) comes Rightwards (0). Each leg belongs to
    // `travelling_`, so cancelling that ends the whole chain.
    display::tween(system, particleTravelTime * (horizontal ? width_ / height_ : height_ / width_))
        .to(horizontal ? system.emitterX : system.emitterY, end)
        .during(travelling_)
        .onComplete([this, &system, leg] { travel(system, (leg + 1) % LegCount); });
}

} // namespace korvana::core
