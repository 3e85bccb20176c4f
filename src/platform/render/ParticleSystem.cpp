#include "platform/render/ParticleSystem.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
} // namespace

void ParticleSystem::onEnable() {
    draws_.seed(random().next());
    clear();
    emit(settings.burst);
}

void ParticleSystem::onUpdate() { simulate(time().deltaTime()); }

void ParticleSystem::clear() {
    alive_ = 0;
    owed_ = 0;
    cohorts_.clear();
    steps_.clear();
    firstStep_ = movedTo_ = step_;
}

// Sized on first use and when the settings change their pool, never per particle.
void ParticleSystem::fitPool() {
    const auto size = static_cast<std::size_t>(std::max(settings.maxParticles, 0));
    if (pool_.size() != size) {
        for (std::size_t slot = size; slot < alive_; ++slot) {
            cohorts_.forget(slot);
        }
        pool_.resize(size);
        dyingFlag_.resize(size, 0);
        cohorts_.resize(size);
        alive_ = std::min(alive_, size);
    }
}

void ParticleSystem::emit(int count) {
    if (count <= 0) {
        return;  // a system that never emits never takes its pool
    }
    fitPool();
    if (alive_ >= pool_.size()) {
        return;
    }
    const Transform& t = transform();
    const Vec3 at = t.position();
    const Quat rotation = t.rotation();
    const float cosSpread = std::cos(std::clamp(settings.spreadDegrees, 0.0f, 180.0f) * degrees);
    cohorts_.open(step_);
    for (int i = 0; i < count && alive_ < pool_.size(); ++i) {
        pool_[alive_] = spawn(at, rotation, cosSpread);
        cohorts_.add(alive_, pool_[alive_].lifetime);
        ++alive_;
    }
    cohorts_.seal();
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    ++step_;
    if (alive_ == 0) {
        firstStep_ = movedTo_ = step_;
    } else {
        const Vec3 fall{0, -settings.gravity * seconds, 0};
        const float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
        steps_.push_back({seconds, fall, keep});
        removeDying(seconds);
        trimSteps();
    }
    owed_ += std::max(settings.rate, 0.0f) * seconds;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    emit(static_cast<int>(whole));
}

// Stepping every particle walks the pool in order and fills a dead one's slot with the last
// live one, which is then looked at in that slot; the same moves, made for the dying alone.
void ParticleSystem::removeDying(float seconds) {
    dying_.clear();
    cohorts_.age(seconds, dying_);
    std::sort(dying_.begin(), dying_.end());
    for (const std::uint32_t slot : dying_) {
        dyingFlag_[slot] = 1;
    }
    std::size_t live = alive_;
    for (const std::uint32_t slot : dying_) {
        if (slot >= live) {
            continue;  // already taken into a lower slot and removed there
        }
        do {
            --live;
            if (live != slot) {
                pool_[slot] = pool_[live];
                cohorts_.moved(live, slot);
                dyingFlag_[slot] = dyingFlag_[live];
            }
            dyingFlag_[live] = 0;
        } while (live != slot && dyingFlag_[slot] != 0);
    }
    alive_ = live;
}

// Frames before the oldest live particle's birth, or already applied to all, are not needed.
void ParticleSystem::trimSteps() {
    const std::uint64_t needed = std::max(std::min(cohorts_.oldestBirth(), step_), movedTo_);
    while (firstStep_ < needed && !steps_.empty()) {
        steps_.pop_front();
        ++firstStep_;
    }
}

std::span<const Particle> ParticleSystem::particles() const {
    if (movedTo_ != step_) {
        for (std::size_t slot = 0; slot < alive_; ++slot) {
            Particle& p = pool_[slot];
            move(p, std::max(cohorts_.bornAt(slot), movedTo_));
            p.age = cohorts_.ageOf(slot);
        }
        steps_.clear();
        firstStep_ = movedTo_ = step_;
    }
    return {pool_.data(), alive_};
}

// The frames after `from`, as the particle lived them.
void ParticleSystem::move(Particle& p, std::uint64_t from) const {
    for (std::uint64_t k = from; k < step_; ++k) {
        const Step& s = steps_[static_cast<std::size_t>(k - firstStep_)];
        p.velocity = (p.velocity + s.fall) * s.keep;
        p.position += p.velocity * s.seconds;
    }
}

Particle ParticleSystem::spawn(Vec3 at, Quat rotation, float cosSpread) {
    Random& r = draws_;
    const ParticleSettings& s = settings;
    const Vec3 offset{s.emitBox.x * (r.value() - 0.5f), s.emitBox.y * (r.value() - 0.5f), s.emitBox.z * (r.value() - 0.5f)};
    // Uniform over the cap of the cone around up.
    const float cosTheta = 1.0f - r.value() * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * std::numbers::pi_v<float> * r.value();
    const Vec3 direction{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    p.position = at + rotation * offset;
    p.velocity = rotation * direction * r.range(s.speedMin, std::max(s.speedMin, s.speedMax));
    p.lifetime = std::max(r.range(s.lifetimeMin, std::max(s.lifetimeMin, s.lifetimeMax)), 1e-3f);
    p.sizeShare = 1.0f - std::clamp(s.sizeJitter, 0.0f, 1.0f) * r.value();
    return p;
}

} // namespace engine
