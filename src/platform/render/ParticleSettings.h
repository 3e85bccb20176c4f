#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/render/SpriteLook.h"

#include <array>

namespace engine {

// How one particle system looks and moves: a preset (blood, sparks, smoke, rain...) is one of
// these. Times are seconds of scaled time, lengths world units.
struct ParticleSettings {
    static constexpr int maxColorKeys = 4;

    // The pool: at most this many alive at once; none are emitted while it is full.
    int maxParticles = 100;
    // Continuous emission, per second while the system is enabled.
    float rate = 0;
    // Emitted at once each time the system's object is switched on.
    int burst = 0;
    float lifetimeMin = 1;
    float lifetimeMax = 1;
    float speedMin = 1;
    float speedMax = 1;
    // Half-angle of the cone around the object's up that particles leave along (180: any way).
    float spreadDegrees = 30;
    // Particles start anywhere in this box around the object, along its right, up and forward.
    Vec3 emitBox{0, 0, 0};
    // Downwards acceleration; negative rises (warm smoke).
    float gravity = 0;
    // The share of its speed a particle loses per second.
    float drag = 0;
    float sizeStart = 0.2f;
    float sizeEnd = 0.2f;
    // Each particle's size is its own random share of the above, from 1 - sizeJitter to 1.
    float sizeJitter = 0;
    // Colour over life: `colorCount` keys spread evenly from birth to death, blended between;
    // the alpha fades it.
    std::array<Color, maxColorKeys> colors{Color::white()};
    int colorCount = 1;
    SpriteShape shape = SpriteShape::Soft;
    SpriteBlend blend = SpriteBlend::Alpha;
    // Streaks: each particle is drawn longer along its motion by its speed times this many
    // seconds (rain, sparks); 0 keeps them round.
    float stretch = 0;

    // `lifeShare` runs from 0 at birth to 1 at death.
    Color colorAt(float lifeShare) const;
    float sizeAt(float lifeShare) const;
};

} // namespace engine
