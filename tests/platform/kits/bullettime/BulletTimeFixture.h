#pragma once

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/bullettime/BulletHitHandler.h"
#include "platform/kits/bullettime/CameraPreset.h"
#include "platform/kits/bullettime/HitTarget.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bullettimetest {

using Journal = std::vector<std::string>;

// An engine with its physics world, boxes to shoot at, bullets fired the way weapons fire them
// (a switched-off template copied at the muzzle), and an action camera with a normal camera.
class BulletTimeTest : public testing::Test {
protected:
    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::GameObject* bulletTemplate = nullptr;

    BulletTimeTest();

    engine::GameObject& box(const std::string& name, engine::Vec3 position, engine::Vec3 size = engine::Vec3::one());
    // A copy of bulletTemplate at `from`, flying along `direction`.
    engine::bullettime::Bullet& fire(engine::Vec3 from, engine::Vec3 direction = engine::Vec3::forward());
    engine::bullettime::Bullet& bulletSettings() { return *bulletTemplate->getComponent<engine::bullettime::Bullet>(); }

    struct Rig {
        engine::Camera* normal;
        engine::bullettime::ActionCamera* action;
    };
    // A "MainCamera" and an action camera at the origin, field of view 60.
    Rig cameraRig();

    // Frames of `frame` real seconds; 0.02 s gives one fixed step per frame at normal speed.
    void frames(int count, float frame = 0.02f);
    void seconds(float realSeconds, float frame = 0.02f);
};

// Writes "<label>.hit <object>" for every strike, then does the kit's standard handling.
class JournalTarget : public engine::bullettime::HitTarget {
public:
    JournalTarget(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}
    void onHit(const engine::bullettime::BulletHit& hit) override;

private:
    Journal* journal_;
    std::string label_;
};

// What a handler keeps of a strike (the hit's pointers die with the frame).
struct Strike {
    std::string object;
    engine::Vec3 point;
    engine::Vec3 normal;
    float distance;
};

// A game's addition to the bullet: "<label> <object>" per strike, and the strikes themselves.
class JournalHandler : public engine::Behaviour, public engine::bullettime::BulletHitHandler {
public:
    JournalHandler(Journal& journal, std::string label, std::vector<Strike>* strikes = nullptr)
        : journal_(&journal), label_(std::move(label)), strikes_(strikes) {}
    void onBulletHit(const engine::bullettime::BulletHit& hit) override;

private:
    Journal* journal_;
    std::string label_;
    std::vector<Strike>* strikes_;
};

// Writes every phase with the bullet's position along z and the point it was given, then runs
// the default (the base steps).
class JournalPreset : public engine::bullettime::CameraPreset {
public:
    JournalPreset(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

protected:
    void onShot(engine::bullettime::Bullet& b) override;
    void onFirstDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetDetection(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;
    void onTargetHit(engine::bullettime::Bullet& b, engine::bullettime::HitTarget& t, engine::Vec3 p) override;

private:
    void note(const std::string& phase, const engine::bullettime::Bullet& b, const engine::bullettime::HitTarget* t,
              engine::Vec3 p);
    Journal* journal_;
    std::string label_;
};

void expectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace bullettimetest
