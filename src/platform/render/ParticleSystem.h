#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/render/ParticleCohorts.h"
#include "platform/render/ParticleSettings.h"

#include <cstddef>
#include <cstdint>
#include <deque>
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
//
// Motion is lazy: a frame only ages the particles' birth groups, removes the ones that die and
// emits; positions and velocities are brought up to date by `particles()`, from a log of the
// frames since, with the same arithmetic in the same order. What it returns is what stepping
// every particle every frame gives, to the bit and in the same order; a run nobody draws never
// moves a particle. The log keeps no frame older than the oldest live particle.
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

    std::span<const Particle> particles() const;
    std::size_t poolSize() const { return pool_.size(); }

private:
    // One frame of motion as every live particle took it.
    struct Step {
        float seconds;
        Vec3 fall;
        float keep;
    };

    void fitPool();
    Particle spawn(Vec3 at, Quat rotation, float cosSpread);
    void removeDying(float seconds);
    void drop(std::size_t slot);
    void trimSteps();
    void move(Particle& p, std::uint64_t from) const;

    Random draws_;
    // Motion in the pool may lag behind `steps_`; ages, lifetimes and the order are always now.
    mutable std::vector<Particle> pool_;
    std::size_t alive_ = 0;
    float owed_ = 0;  // the rate's fraction of a particle not yet emitted
    ParticleCohorts cohorts_;
    std::vector<std::uint32_t> dying_;       // slots, this frame
    std::vector<std::uint8_t> dyingFlag_;    // per slot, this frame
    std::uint64_t step_ = 0;                 // frames of motion so far
    mutable std::deque<Step> steps_;         // frames after `firstStep_`
    mutable std::uint64_t firstStep_ = 0;
    mutable std::uint64_t movedTo_ = 0;      // every live particle has moved this far
};

} // namespace engine
