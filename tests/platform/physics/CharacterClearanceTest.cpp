#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"

#include <optional>
#include <string>

using engine::CharacterController;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {
// The character's queries leave out shapes they judge clearly out of reach before Bullet tests
// them. A judgement that is wrong by even a few millimetres lets the character into a shape it
// should have stopped at, or leaves it inside one it was placed in; these cases put the shapes
// turned, scaled and just within or beyond reach.
enum class Kind { Box, Sphere, Capsule };
struct Shape {
    Kind kind;
    Vec3 position;
    Vec3 degrees;
    Vec3 scale;
};

class CharacterClearanceTest : public physicstest::PhysicsTest {
protected:

    GameObject& place(const Shape& s) {
        GameObject& o = engine.createObject("target");
        o.transform().setPosition(s.position);
        o.transform().setRotation(Quat::euler(s.degrees));
        o.transform().setLocalScale(s.scale);
        switch (s.kind) {
        case Kind::Box:
            o.addComponent<engine::BoxCollider>(Vec3{1, 2, 0.5f});
            break;
        case Kind::Sphere:
            o.addComponent<engine::SphereCollider>(0.4f);
            break;
        case Kind::Capsule:
            o.addComponent<engine::CapsuleCollider>(0.3f, 1.6f);
            break;
        }
        return o;
    }

    // A round character (height twice its radius), so Bullet's own sphere sweep is the reference.
    CharacterController& ball(Vec3 at) {
        GameObject& o = engine.createObject("ball");
        o.transform().setPosition(at);
        return o.addComponent<CharacterController>(2 * radius, radius);
    }

    // Where Bullet's sweep of a sphere first meets the target, if within `reach`.
    std::optional<engine::RaycastHit> referenceHit(Vec3 from, Vec3 direction, float reach, float r = radius) {
        for (const auto& h : world.sphereCastAll(from, r, direction, reach)) {
            if (h.object->name() == "target") {
                return h;
            }
        }
        return std::nullopt;
    }

    static constexpr float radius = 0.5f;
};

const Shape shapes[] = {
    {Kind::Box, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}},
    {Kind::Box, {0, 1, 0}, {0, 35, 0}, {1, 1, 1}},
    {Kind::Box, {0, 1, 0}, {20, 50, 70}, {1.5f, 0.7f, 2}},
    {Kind::Sphere, {0, 1, 0}, {0, 0, 0}, {2, 2, 2}},
    {Kind::Capsule, {0, 1, 0}, {0, 0, 90}, {1, 1, 1}},
    {Kind::Capsule, {0, 1, 0}, {30, 60, 45}, {1.4f, 0.8f, 1.4f}},
};
} // namespace

TEST_F(CharacterClearanceTest, SweepsStopWhereBulletsSweepMeetsTurnedAndScaledShapes) {
    struct Path {
        Vec3 start;
        Vec3 motion;
    };
    // Head-on, glancing, along the side and clear past, from several sides.
    const Path paths[] = {
        {{-4, 1, 0}, {6, 0, 0}},     {{-4, 1.9f, 0.4f}, {6, 0, 0}}, {{0, 5, 0}, {0, -6, 0}},
        {{-4, 1, 1.3f}, {8, 0, 0}},  {{-3, 3, -3}, {4, -1, 4}},     {{0.9f, 6, 0.9f}, {0, -8, 0}},
        {{-4, -2, 0}, {6, 5, 0.3f}}, {{3, 1, 3}, {-6, 0.2f, -6}},
    };
    for (const Shape& s : shapes) {
        for (const Path& p : paths) {
            GameObject& target = place(s);
            CharacterController& cc = ball(p.start);
            const float length = p.motion.length();
            const Vec3 direction = p.motion / length;
            const std::optional<engine::RaycastHit> hit = referenceHit(p.start, direction, length + cc.skinWidth());
            const unsigned flags = cc.move(p.motion);
            const Vec3 end = cc.transform().position();
            const Vec3 moved = end - p.start;
            const std::string where = "shape at " + std::to_string(s.degrees.y) + " deg, path from (" +
                                      std::to_string(p.start.x) + ", " + std::to_string(p.start.y) + ", " +
                                      std::to_string(p.start.z) + ")";
            if (hit) {
                // Grazing surfaces it is leaving do not stop it.
                if (hit->normal.dot(direction) < -1e-2f) {
                    EXPECT_NE(flags, CharacterController::None) << where;
                }
                // Sliding keeps in front of the surface met, so the straight way from start to end
                // is clear of the shape unless the character went into or through it.
                const float gone = moved.length();
                EXPECT_FALSE(gone > 1e-4f && referenceHit(p.start, moved / gone, gone, radius - 3e-3f))
                    << where << ": went into the shape";
            } else {
                EXPECT_EQ(flags, CharacterController::None) << where;
                EXPECT_NEAR((moved - p.motion).length(), 0.0f, 1e-4f) << where << ": stopped with nothing in the way";
            }
            cc.gameObject().setActive(false);
            target.setActive(false);
        }
    }
}

TEST_F(CharacterClearanceTest, PushedOutOfTurnedAndScaledShapesItOverlapsByMillimetres) {
    const Vec3 approaches[] = {{1, 0, 0}, {0, -1, 0}, {-0.6f, -0.3f, 0.74f}, {0.5f, 0.5f, -0.7f}};
    for (const Shape& s : shapes) {
        for (Vec3 a : approaches) {
            GameObject& target = place(s);
            const Vec3 direction = a.normalized();
            const Vec3 from = s.position - direction * 6.0f;
            const std::optional<engine::RaycastHit> surface = referenceHit(from, direction, 6.0f);
            ASSERT_TRUE(surface.has_value());
            struct Placement {
                float depth;  // how far into the shape the ball starts; negative is clear of it
                bool pushed;
            };
            for (const Placement& p : {Placement{6e-3f, true}, Placement{-1e-2f, false}}) {
                const Vec3 start = from + direction * (surface->distance + p.depth);
                CharacterController& cc = ball(start);
                cc.move(Vec3::zero());
                const Vec3 end = cc.transform().position();
                const std::string where = "shape at " + std::to_string(s.degrees.y) + " deg, approach (" +
                                          std::to_string(a.x) + ", " + std::to_string(a.y) + ", " +
                                          std::to_string(a.z) + "), depth " + std::to_string(p.depth);
                if (p.pushed) {
                    EXPECT_GT((end - start).length(), 1e-3f) << where << ": left inside";
                    for (const engine::Collider* c : world.overlapSphere(end, radius - 1e-3f)) {
                        EXPECT_NE(&c->gameObject(), &target) << where << ": still inside";
                    }
                } else {
                    EXPECT_EQ(end, start) << where << ": moved with nothing to push it";
                }
                cc.gameObject().setActive(false);
            }
            target.setActive(false);
        }
    }
}
