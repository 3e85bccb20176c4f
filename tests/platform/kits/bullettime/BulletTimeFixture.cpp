/*
 * Builds the scenes for the bullet tests and records what the kit calls. The constructor prepares
 * a switched-off template, and fire() copies, aims and activates it. The journal classes write a
 * line first and then, where the kit has standard handling, pass the call on to it, so recording
 * does not replace behaviour. They hold plain pointers to the test's vectors, which must outlive
 * them.
 */
#include "BulletTimeFixture.h"

#include "platform/physics/BoxCollider.h"

#include <cstdio>

namespace bullettimetest {

using engine::GameObject;
using engine::Vec3;
using namespace engine::bullettime;

namespace {
// Rounding hides the drift of summed steps, so 18.999998 is written as 19.0 and journals can be
// compared as text.
std::string oneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}
} // namespace

BulletTimeTest::BulletTimeTest() {
    bulletTemplate = &engine.createObject("bullet");
    // Switched off before the Bullet is added, so the template itself does not take flight.
    bulletTemplate->setActive(false);
    Bullet& b = bulletTemplate->addComponent<Bullet>();
    b.speed = 50;  // 1 m per 0.02 s step
}

GameObject& BulletTimeTest::box(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<engine::BoxCollider>(size);
    return o;
}

Bullet& BulletTimeTest::fire(Vec3 from, Vec3 direction) {
    GameObject& copy = engine.instantiate(*bulletTemplate, from, engine::Quat::lookRotation(direction));
    // The copy starts out switched off like its template. Position and direction are already set
    // when it is activated, which is when the shot begins.
    copy.setActive(true);
    return *copy.getComponent<Bullet>();
}

BulletTimeTest::Rig BulletTimeTest::cameraRig() {
    GameObject& player = engine.createObject("player camera");
    player.setTag("MainCamera");
    auto& normal = player.addComponent<engine::Camera>();
    GameObject& rig = engine.createObject("action camera");
    rig.addComponent<engine::Camera>().fieldOfView = 60;
    auto& action = rig.addComponent<ActionCamera>();
    action.normalCameras.emplace_back(&normal);
    return {&normal, &action};
}

void BulletTimeTest::frames(int count, float frame) {
    for (int i = 0; i < count; ++i) {
        engine.step(frame);
    }
}

// Adding 0.5 rounds to the nearest count; a quotient of 49.9999 would otherwise be cut to 49
// frames.
void BulletTimeTest::seconds(float realSeconds, float frame) { frames(static_cast<int>(realSeconds / frame + 0.5f), frame); }

void JournalTarget::onHit(const BulletHit& hit) {
    journal_->push_back(label_ + ".hit " + hit.object->name());
    HitTarget::onHit(hit);
}

void JournalHandler::onBulletHit(const BulletHit& hit) {
    journal_->push_back(label_ + " " + hit.object->name());
    // Null when a test needs just the journal.
    if (strikes_ != nullptr) {
        strikes_->push_back({hit.object->name(), hit.point, hit.normal, hit.distance});
    }
}

void JournalPreset::onShot(Bullet& b) {
    // There is no target yet, so the bullet's own position serves as the point, and both numbers
    // agree.
    note("shot", b, nullptr, b.transform().position());
    CameraPreset::onShot(b);
}

void JournalPreset::onFirstDetection(Bullet& b, HitTarget& t, Vec3 p) {
    note("first", b, &t, p);
    CameraPreset::onFirstDetection(b, t, p);
}

void JournalPreset::onTargetDetection(Bullet& b, HitTarget& t, Vec3 p) {
    note("close", b, &t, p);
    CameraPreset::onTargetDetection(b, t, p);
}

void JournalPreset::onTargetHit(Bullet& b, HitTarget& t, Vec3 p) {
    note("hit", b, &t, p);
    CameraPreset::onTargetHit(b, t, p);
}

// Gives lines such as "preset.hit at 19.0 p 19.5 enemy". Only z is written, which suits flights
// along z.
void JournalPreset::note(const std::string& phase, const Bullet& b, const HitTarget* t, Vec3 p) {
    std::string line = label_ + "." + phase + " at " + oneDecimal(b.transform().position().z) + " p " + oneDecimal(p.z);
    if (t != nullptr) {
        line += " " + t->gameObject().name();
    }
    journal_->push_back(line);
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    // The whole vector is printed, so a failure on one axis shows the other two.
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

} // namespace bullettimetest
