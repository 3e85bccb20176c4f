#include "PhysicsFixture.h"

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>
#include <string>

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using physicstest::ContactLog;

namespace {
// A capsule that follows a body (an enemy's hit shape) against still boxes has contacts of its
// own making; a capsule that is itself the dynamic body has Bullet's. Put both at the same pose
// against the same turned and scaled box, and they must hear the same contact.
class PieceContactTest : public physicstest::PhysicsTest {
protected:
    struct Pose {
        Vec3 position;
        Vec3 degrees;
        Vec3 scale = Vec3::one();
    };

    GameObject& wall(const Pose& p, Vec3 offset) {
        GameObject& o = engine.createObject("wall");
        o.transform().setPosition(p.position + offset);
        o.transform().setRotation(Quat::euler(p.degrees));
        o.transform().setLocalScale(p.scale);
        o.addComponent<engine::BoxCollider>(Vec3{2, 1, 1.5f});
        return o;
    }

    static void shape(GameObject& o, const Pose& p, Vec3 offset) {
        o.transform().setPosition(p.position + offset);
        o.transform().setRotation(Quat::euler(p.degrees));
        o.addComponent<engine::CapsuleCollider>(0.35f, 1.55f);
    }

    // The capsule as a dynamic body of its own: Bullet's contact.
    ContactLog& body(const Pose& p) {
        GameObject& o = engine.createObject("body");
        shape(o, p, Vec3::zero());
        o.addComponent<engine::Rigidbody>().setUseGravity(false);
        return o.addComponent<ContactLog>();
    }

    // The capsule as a piece of a body whose own shape is far away: this engine's contact.
    ContactLog& piece(const Pose& p, Vec3 offset) {
        GameObject& carrier = engine.createObject("carrier");
        carrier.transform().setPosition(offset + Vec3{0, 50, 0});
        carrier.addComponent<engine::SphereCollider>(0.2f);
        carrier.addComponent<engine::Rigidbody>().setUseGravity(false);
        GameObject& o = engine.createObject("piece", &carrier);
        shape(o, p, offset);
        return o.addComponent<ContactLog>();
    }
};
} // namespace

TEST_F(PieceContactTest, APieceHearsTheContactBulletWouldReportForTheSameShapes) {
    struct Case {
        const char* what;
        Pose box;
        Pose capsule;
        bool touching;
        // The capsule's segment lies along the face it meets, so any point of it is as near: the
        // point each picks may differ.
        bool flat;
    };
    const Case cases[] = {
        {"standing 2 cm into a floor", {{0, -0.5f, 0}, {0, 0, 0}}, {{0, 0.755f, 0}, {0, 0, 0}}, true, false},
        {"beside a turned box", {{0, 0.5f, 0}, {0, 30, 0}}, {{1.25f, 1.0f, 0.3f}, {0, 0, 0}}, true, true},
        {"tilted over an edge", {{0, 0.5f, 0}, {0, 0, 45}}, {{0.9f, 1.5f, 0}, {0, 0, 40}}, true, false},
        {"lying on a scaled, turned box", {{0, 0, 0}, {10, 25, 5}, {2, 0.5f, 1.5f}}, {{0, 0.58f, 0}, {0, 0, 90}}, true, false},
        {"its segment sunk in the box", {{0, 0.5f, 0}, {0, 20, 0}}, {{0.85f, 1.2f, 0}, {0, 0, 0}}, true, true},
        {"tilted with its end sunk in from the left", {{0, 0.5f, 0}, {5, 0, 0}}, {{-1.0f, 0.75f, 0}, {0, 0, 30}}, true, false},
        {"tilted with its end sunk in from the right", {{0, 0.5f, 0}, {5, 0, 0}}, {{1.0f, 0.75f, 0}, {0, 0, -30}}, true, false},
        {"tilted with its end sunk in from below", {{0, 0.5f, 0}, {0, 10, 0}}, {{0.2f, -0.3f, 0}, {0, 0, 30}}, true, false},
        {"lying sunk across a box", {{0, 0.5f, 0}, {0, 0, 0}}, {{0, 0.9f, 0}, {90, 0, 0}}, true, true},
        {"a centimetre clear of a turned box", {{0, 0.5f, 0}, {0, 30, 0}},
         {Quat::euler(0, 30, 0) * Vec3{1.36f, 0.5f, 0} + Vec3{0, 0.5f, 0}, {0, 30, 0}}, false, true},
    };
    const Vec3 apart{100, 0, 0};
    for (const Case& c : cases) {
        GameObject& w1 = wall(c.box, Vec3::zero());
        GameObject& w2 = wall(c.box, apart);
        ContactLog& bullets = body(c.capsule);
        ContactLog& ours = piece(c.capsule, apart);
        engine.step(0.02f);
        ASSERT_EQ(bullets.collisions.size(), c.touching ? 1u : 0u) << c.what << ": the case is not what it says";
        ASSERT_EQ(ours.collisions.size(), bullets.collisions.size()) << c.what;
        if (c.touching) {
            const engine::Contact& b = bullets.collisions.front().contact;
            const engine::Contact& o = ours.collisions.front().contact;
            EXPECT_GT(o.normal.dot(b.normal), 0.9999f) << c.what;
            // As deep as Bullet's to a fraction of a millimetre; across the face, Bullet's own
            // point wanders by a few millimetres on the rounded end.
            const Vec3 gap = o.point - apart - b.point;
            EXPECT_LT(std::fabs(gap.dot(b.normal)), 2e-4f) << c.what;
            if (!c.flat) {
                EXPECT_LT(gap.length(), 5e-3f) << c.what;
            }
        }
        for (GameObject* g : {&w1, &w2, &bullets.gameObject(), ours.gameObject().parent()}) {
            g->setActive(false);
        }
    }
}
