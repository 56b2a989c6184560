/*
 * Reads emitter settings from XML and takes particles from birth through movement to painting.
 * Once `start` is called, the frame clock drives `advanceTime`, which moves the living, drops the
 * expired and emits what is due. `paint` changes no particle: it works out size, rotation and
 * colour from the age and hands one quad per particle to the `Painter`. Positions are in the
 * system's own coordinates, so moving the node carries living particles along, while moving
 * `emitterX` and `emitterY` affects later births alone.
 */
#include "platform/display/particle_system.h"

#include "platform/base/diagnostics.h"
#include "platform/display/render/painter.h"

#include <pugixml.hpp>

#include <cmath>
#include <numbers>

namespace korvana::display {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr int blendFactorOne = 1;

/// Editors disagree on the capitals in these names.
pugi::xml_node childOf(pugi::xml_node parent, std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return parent.find_child(
        [&](pugi::xml_node child) { return std::ranges::equal(std::string_view(child.name()), name, sameLetter); });
}

} // namespace

ParticleConfig ParticleConfig::parse(std::string_view xml) {
    ParticleConfig config;
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("particleEmitterConfig");
    if (!root) {
        reportMissingResource("particle configuration", xml.substr(0, 40));
        return config;
    }

    // The present value is also the fallback: a missing element gives a null node, whose attribute
    // is empty, and so the default from the header stays.
    const auto read = [&](double& value, std::string_view name, const char* attribute) {
        value = childOf(root, name).attribute(attribute).as_double(value);
    };
    const auto spread = [&](Spread& value, const std::string& name, const char* attribute = "value") {
        read(value.mean, name, attribute);
        read(value.variance, name + "Variance", attribute);
    };
    spread(config.lifespan, "particleLifespan");
    spread(config.speed, "speed");
    spread(config.angle, "angle");
    spread(config.startSize, "startParticleSize");
    spread(config.endSize, "finishParticleSize");
    spread(config.startRotation, "rotationStart");
    spread(config.endRotation, "rotationEnd");
    // The accelerations are read one by one because their variance elements shorten the name to
    // `Accel`, which `spread` would not build.
    read(config.radialAcceleration.mean, "radialAcceleration", "value");
    read(config.radialAcceleration.variance, "radialAccelVariance", "value");
    read(config.tangentialAcceleration.mean, "tangentialAcceleration", "value");
    read(config.tangentialAcceleration.variance, "tangentialAccelVariance", "value");
    read(config.positionVariance.x, "sourcePositionVariance", "x");
    read(config.positionVariance.y, "sourcePositionVariance", "y");
    read(config.gravity.x, "gravity", "x");
    read(config.gravity.y, "gravity", "y");
    for (std::size_t channel = 0; const char* name : {"red", "green", "blue", "alpha"}) {
        spread(config.startColor[channel], "startColor", name);
        spread(config.endColor[channel++], "finishColor", name);
    }
    config.maxParticles = childOf(root, "maxParticles").attribute("value").as_int(config.maxParticles);
    // At this rate births balance deaths near the limit: 100 particles that live 2 seconds on
    // average need 50 a second. The floor keeps a lifespan of 0 from dividing by zero.
    config.emissionRate = config.maxParticles / std::max(config.lifespan.mean, 0.01);
    config.additive = childOf(root, "blendFuncDestination").attribute("value").as_int() == blendFactorOne;
    return config;
}

// `emit` names these members in the order of declaration, which designated initialisers demand.
// `advanceTime` erases a particle once its age reaches its lifespan, so `paint` calls `at` with a
// fraction below 1.
struct ParticleSystem::Particle {
    /// A value from birth to death.
    struct Course {
        double start, end;
    };

    double at(Course course) const { return std::lerp(course.start, course.end, age / lifespan); }

    Point origin, position, velocity;
    double radialAcceleration, tangentialAcceleration;
    double age = 0, lifespan;
    Course size, rotation;
    std::array<Course, 4> color;
};

ParticleSystem::ParticleSystem(ParticleConfig settings, Texture texture)
    : config(settings), texture_(std::move(texture)), random_(std::random_device{}()) {
    touchable = false;
}

// Defaulted here, where `Particle` is complete, as destroying the vector needs its size and
// destructor.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::start() {
    particles_.reserve(static_cast<std::size_t>(std::max(config.maxParticles, 0)));
    startAnimating(*this);
}

void ParticleSystem::stop() {
    pause();
    particles_.clear();
    due_ = 0;
}

std::size_t ParticleSystem::particleCount() const {
    return particles_.size();
}

double ParticleSystem::draw(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution(-1.0, 1.0)(random_);
}

// The origin is where the emitter stands at birth, and the radial and tangential pull keep to it
// even if the emitter moves on. The lifespan is held above zero because `at` divides by it.
ParticleSystem::Particle ParticleSystem::emit() {
    const double angle = draw(config.angle) * radiansPerDegree;
    Particle particle{
        .origin = {emitterX, emitterY},
        .position = {draw({emitterX, config.positionVariance.x}), draw({emitterY, config.positionVariance.y})},
        .velocity = Point{std::cos(angle), std::sin(angle)} * draw(config.speed),
        .radialAcceleration = draw(config.radialAcceleration),
        .tangentialAcceleration = draw(config.tangentialAcceleration),
        .lifespan = std::max(draw(config.lifespan), 0.01),
        .size = {draw(config.startSize), draw(config.endSize)},
        .rotation = {draw(config.startRotation), draw(config.endRotation)},
    };
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel)
        particle.color[channel] = {draw(config.startColor[channel]), draw(config.endColor[channel])};
    return particle;
}

void ParticleSystem::move(Particle& particle, double seconds) const {
    const Point away = particle.position - particle.origin;
    // A particle still on its origin has no direction outwards: the floor gives a zero vector
    // there instead of a division by zero. The tangent is this vector turned by a quarter.
    const Point radial = away * (1 / std::max(std::hypot(away.x, away.y), 0.01));
    const Point acceleration = config.gravity + radial * particle.radialAcceleration +
                               Point{-radial.y, radial.x} * particle.tangentialAcceleration;
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleSystem::advanceTime(double seconds) {
    for (Particle& particle : particles_)
        move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // The fraction carries over: at 50 a second and 0.016 seconds a frame, the first frame owes
    // 0.8 and emits nothing; the second makes 1.6, so one is born and 0.6 stays. Births that find
    // the system full are struck off too, so they cause no burst later.
    for (due_ += seconds * config.emissionRate; due_ >= 1; due_ -= 1) {
        if (std::ssize(particles_) < config.maxParticles)
            particles_.push_back(emit());
    }
}

void ParticleSystem::paint(Painter& painter) {
    const Texture::Cut* const cut = texture_.cut();
    if (!cut)
        return;
    // Moves the middle of the whole picture to 0, 0, so that a particle turns and grows about its
    // position.
    const Rect centered{cut->drawn.x - cut->size.x / 2, cut->drawn.y - cut->size.y / 2, cut->drawn.width,
                        cut->drawn.height};
    for (const Particle& particle : particles_) {
        const auto channel = [&](std::size_t index) {
            return static_cast<Color>(std::clamp(particle.at(particle.color[index]), 0.0, 1.0) * 255);
        };
        Rgba color = painter.shade(channel(0) << 16 | channel(1) << 8 | channel(2), particle.at(particle.color[3]));
        // The blend keeps one minus alpha of what lies beneath, so an alpha of 0 keeps it all and
        // adds the colours, which are already multiplied by the opacity.
        if (config.additive)
            color[3] = 0;
        // The size is the width wanted, and both axes share the factor: 16 on a picture 64 wide
        // gives 0.25.
        const double scale = std::max(particle.at(particle.size), 0.0) / cut->size.x;
        const double angle = particle.at(particle.rotation) * radiansPerDegree;
        const double cos = std::cos(angle) * scale;
        const double sin = std::sin(angle) * scale;
        const Matrix place{cos, sin, -sin, cos, particle.position.x, particle.position.y};
        painter.drawRegion(*cut->page, cut->region, centered, painter.transform() * place, color);
    }
}

} // namespace korvana::display
