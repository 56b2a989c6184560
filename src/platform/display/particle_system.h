#pragma once

#include "platform/display/display_object.h"
#include "platform/display/texture.h"
#include "platform/runtime/clock.h"

#include <array>
#include <random>
#include <vector>

namespace korvana::display {

/// A value that each particle draws from `mean` - `variance` to `mean` + `variance`.
struct Spread {
    double mean = 0;
    double variance = 0;
};

/// How particles are born and move. Lengths are in units, angles in degrees, colours red, green, blue, alpha.
struct ParticleConfig {
    /// Reads a <particleEmitterConfig> of the gravity kind. Text that is none is reported and gives the defaults.
    static ParticleConfig parse(std::string_view xml);

    int maxParticles = 100;
    double emissionRate = 100; ///< Particles a second.
    Spread lifespan{1, 0};
    Point positionVariance;
    Spread speed, angle;
    Point gravity;
    Spread radialAcceleration, tangentialAcceleration;
    Spread startSize{16, 0}, endSize{16, 0};
    Spread startRotation, endRotation;
    std::array<Spread, 4> startColor{{{1}, {1}, {1}, {1}}}, endColor{{{1}, {1}, {1}, {0}}};
    bool additive = false;
};

/// Emits copies of one texture from a point that can move. It takes no presses.
class ParticleSystem : public DisplayObject, private runtime::Animatable {
public:
    ParticleSystem(ParticleConfig settings, Texture texture);
    ~ParticleSystem() override;

    ParticleConfig config;
    double emitterX = 0;
    double emitterY = 0;

    /// Emits, and joins the frame clock.
    void start();
    /// Leaves the frame clock and clears the particles.
    void stop();
    /// Leaves the frame clock; the particles stay where they are.
    void pause() { stopAnimating(); }
    std::size_t particleCount() const;

    Rect localBounds() const override { return {}; }
    std::string_view shownTexture() const override { return texture_.name(); }
    void paint(Painter& painter) override;

private:
    struct Particle;

    void advanceTime(double seconds) override;
    Particle emit();
    void move(Particle& particle, double seconds) const;
    double draw(Spread spread);

    Texture texture_;
    std::vector<Particle> particles_;
    double due_ = 0; ///< Particles owed, with their fraction.
    std::minstd_rand random_;
};

} // namespace korvana::display
