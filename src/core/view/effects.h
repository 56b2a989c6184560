#pragma once

#include "platform/display/color_matrix_filter.h"
#include "platform/display/particle_system.h"
#include "platform/display/text_field.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/number_formatter.h"

#include <array>

namespace korvana::core {

/// Counts a text field up from zero in two seconds. Keep it beside the field and call `start(field)`.
class NumberAnimator : public runtime::Animatable {
public:
    NumberAnimator(double count, display::TextField& textField) : finalNumber_(count), textField_(textField) {}

    /// Puts it on the frame clock for as long as `owner` lives. The clock moves it first in its next tick, after the
    /// frame of this one has been drawn: so it shows its first step, zero, before that frame, whatever the field held.
    void start(const Owner& owner);
    void advanceTime(double seconds) override;

private:
    void show(double number);

    double finalNumber_;
    display::TextField& textField_;
    runtime::NumberFormatter formatter_;
    double elapsed_ = 0;
    Activity showing_;
};

/// Brightness, contrast and saturation, each from -1 to 1 and neutral at 0. Tween them with `Tween::drive`.
class ColorFilter : public display::ColorMatrixFilter {
public:
    explicit ColorFilter(double brightness = 0, double contrast = 0, double saturation = 0);

    double brightness() const { return brightness_; }
    double contrast() const { return contrast_; }
    double saturation() const { return saturation_; }
    void setBrightness(double amount);
    void setContrast(double amount);
    void setSaturation(double amount);

private:
    void adjustAllValues();

    double brightness_;
    double contrast_;
    double saturation_;
};

/// Two emitters of sparkles that chase each other clockwise around a rectangle. Their particle systems are children
/// of the given parent, which disposes them.
class SparkleFrame {
public:
    /// `config` is the XML of a particle configuration.
    SparkleFrame(const display::Texture& texture, std::string_view config, display::Container& parent,
                 double width = 100, double height = 100);

    /// The seconds of one leg around a square frame. Legs that start later take the new value.
    double particleTravelTime = 0.8;

    void moveTo(double x, double y);
    void start();
    void stop();
    /// Hides the sparkles; they keep running.
    void pause() { changeVisibility(false); }
    void resume() { changeVisibility(true); }
    void changeVisibility(bool visible);

    // Each of these holds the sparkles still until the next `start()`.
    void setEmissionRate(double particlesPerSecond);
    void setMaxNumParticles(int count);
    void setLifespan(double seconds);
    void setSpeedVariance(double variance);

private:
    enum Leg { Rightwards, Downwards, Leftwards, Upwards, LegCount };

    template <class Change>
    void reconfigure(Change change);
    void travel(display::ParticleSystem& system, int leg);

    std::array<std::shared_ptr<display::ParticleSystem>, 2> systems_;
    double width_;
    double height_;
    Activity travelling_;
};

} // namespace korvana::core
