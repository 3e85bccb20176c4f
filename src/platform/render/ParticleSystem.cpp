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
}

// Sized on first use and when the settings change their pool, never per particle.
void ParticleSystem::fitPool() {
    const auto size = static_cast<std::size_t>(std::max(settings.maxParticles, 0));
    if (pool_.size() != size) {
        pool_.resize(size);
        alive_ = std::min(alive_, size);
    }
}

void ParticleSystem::emit(int count) {
    if (count <= 0) {
        return;  // a system that never emits never takes its pool
    }
    fitPool();
    for (int i = 0; i < count && alive_ < pool_.size(); ++i) {
        pool_[alive_++] = spawn();
    }
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    const Vec3 fall{0, -settings.gravity * seconds, 0};
    const float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
    for (std::size_t i = 0; i < alive_;) {
        Particle& p = pool_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            p = pool_[--alive_];  // the last live one takes the slot
            continue;
        }
        p.velocity = (p.velocity + fall) * keep;
        p.position += p.velocity * seconds;
        ++i;
    }
    owed_ += std::max(settings.rate, 0.0f) * seconds;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    emit(static_cast<int>(whole));
}

Particle ParticleSystem::spawn() {
    Random& r = draws_;
    const ParticleSettings& s = settings;
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    const Vec3 offset{s.emitBox.x * (r.value() - 0.5f), s.emitBox.y * (r.value() - 0.5f), s.emitBox.z * (r.value() - 0.5f)};
    // Uniform over the cap of the cone around up.
    const float cosSpread = std::cos(std::clamp(s.spreadDegrees, 0.0f, 180.0f) * degrees);
    const float cosTheta = 1.0f - r.value() * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * std::numbers::pi_v<float> * r.value();
    const Vec3 direction{sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
    Particle p;
    p.position = t.position() + rotation * offset;
    p.velocity = rotation * direction * r.range(s.speedMin, std::max(s.speedMin, s.speedMax));
    p.lifetime = std::max(r.range(s.lifetimeMin, std::max(s.lifetimeMin, s.lifetimeMax)), 1e-3f);
    p.sizeShare = 1.0f - std::clamp(s.sizeJitter, 0.0f, 1.0f) * r.value();
    return p;
}

} // namespace engine
