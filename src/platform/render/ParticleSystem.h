#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Vec3.h"
#include "platform/render/ParticleSettings.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// One live particle, in world space: it does not follow its system's object once emitted.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float sizeShare = 1;  // its own share of the settings' size
};

// A pooled particle emitter: bursts when its object is switched on, emits `rate` a second while
// enabled, and moves its particles on the engine's frame in scaled time (nothing moves or is
// emitted at time scale 0). The pool is sized once from `settings.maxParticles`; emitting and
// dying only move particles within it. Each switch-on takes one draw from the engine's seeded
// generator to seed the system's own, so a replay shows the same particles and the game's own
// draws do not depend on how many particles fly. Drawn by the renderer as camera-facing sprites.
class ParticleSystem : public Behaviour {
public:
    ParticleSettings settings;

    // Switching the object on starts the effect afresh: no live particles, then the burst.
    void onEnable() override;
    void onUpdate() override;

    // Up to `count` new particles now; fewer when the pool is full.
    void emit(int count);
    // Ages and moves the live particles by `seconds`, removes the dead, then emits what the
    // rate owes for that time.
    void simulate(float seconds);
    void clear();

    std::span<const Particle> particles() const { return {pool_.data(), alive_}; }
    std::size_t poolSize() const { return pool_.size(); }

private:
    void fitPool();
    Particle spawn();

    Random draws_;
    std::vector<Particle> pool_;
    std::size_t alive_ = 0;
    float owed_ = 0;  // the rate's fraction of a particle not yet emitted
};

} // namespace engine
