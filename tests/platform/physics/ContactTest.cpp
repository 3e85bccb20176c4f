/*
 * Checks which contacts reach an object's components, how often and with what data. ContactLog
 * components record trigger entries and collisions, and the tests compare the names of the objects
 * met. Contacts are found while frames are stepped, so a change is followed by run(), walk() or
 * engine.step() before a log is read. A log keeps growing through a test, so later expectations
 * include the earlier entries.
 */
#include "PhysicsFixture.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gmock/gmock.h>

using engine::BoxCollider;
using engine::CharacterController;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;
using physicstest::ContactLog;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
class ContactTest : public physicstest::PhysicsTest {
protected:
    // The box is made solid and becomes a trigger before the caller steps a frame, so it is never
    // simulated as a solid.
    GameObject& triggerBox(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& o = box(name, at, size);
        o.getComponent<BoxCollider>()->setTrigger(true);
        return o;
    }
    GameObject& ball(const std::string& name, Vec3 at) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<engine::SphereCollider>(0.25f);
        o.addComponent<Rigidbody>();
        return o;
    }
    GameObject& player(Vec3 at) {
        GameObject& o = engine.createObject("player");
        o.transform().setPosition(at);
        o.addComponent<CharacterController>(2.0f, 0.5f);
        return o;
    }
    // Walks the controller by `step` per frame, `frames` times.
    void walk(GameObject& who, Vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The small downward part keeps the character pressed to the floor, which takes it up
            // again. `who` must carry a controller, as the pointer is used unchecked.
            who.getComponent<CharacterController>()->move(step + Vec3{0, -0.05f, 0});
            engine.step(0.02f);
        }
    }
};
} // namespace

TEST_F(ContactTest, FallingBodyEntersAStaticTriggerOncePerEntry) {
    GameObject& volume = triggerBox("volume", {0, 0, 0}, {2, 2, 2});
    auto& volumeLog = volume.addComponent<ContactLog>();
    GameObject& orb = ball("orb", {0, 3, 0});
    auto& orbLog = orb.addComponent<ContactLog>();

    // Two seconds of free fall is nearly 20 m, which takes the orb from y = 3 far past the
    // volume's lower face at y = -1.
    run(2.0f);  // falls into the volume, through it and out below
    EXPECT_LT(orb.transform().position().y, -5.0f) << "triggers do not hold bodies up";
    EXPECT_THAT(volumeLog.triggerNames(), ElementsAre("orb"));
    EXPECT_THAT(orbLog.triggerNames(), ElementsAre("volume"));
    EXPECT_THAT(volumeLog.collisionNames(), IsEmpty());

    orb.transform().setPosition({0, 3, 0});
    // Moving the orb back does not by itself undo the speed of its fall, near 20 m/s. Clearing it
    // makes the second fall repeat the first.
    orb.getComponent<Rigidbody>()->setVelocity(Vec3::zero());
    run(2.0f);
    EXPECT_THAT(volumeLog.triggerNames(), ElementsAre("orb", "orb")) << "a second entry after it left";
}

TEST_F(ContactTest, CharacterControllerWalkingIntoATriggerEntersOncePerEntry) {
    floor();
    GameObject& pickup = triggerBox("pickup", {0, 1, 5}, {2, 2, 2});
    auto& pickupLog = pickup.addComponent<ContactLog>();
    GameObject& hero = player({0, 1.05f, 0});
    auto& heroLog = hero.addComponent<ContactLog>();

    walk(hero, {0, 0, 0.1f}, 50);  // in at z = 3.5, still inside at z = 5
    EXPECT_NEAR(hero.transform().position().z, 5.0f, 0.01f) << "triggers do not block the controller";
    EXPECT_THAT(pickupLog.triggerNames(), ElementsAre("player"));
    EXPECT_THAT(heroLog.triggerNames(), ElementsAre("pickup"));

    walk(hero, {0, 0, -0.1f}, 50);  // back out
    walk(hero, {0, 0, 0.1f}, 40);   // and in again, to z = 4
    EXPECT_THAT(pickupLog.triggerNames(), ElementsAre("player", "player"));
    // The character was pressed to the floor in each of the 140 frames walked, and its log must
    // still hold no collision.
    EXPECT_THAT(heroLog.collisionNames(), IsEmpty()) << "walking on the floor is not a collision";
}

TEST_F(ContactTest, KinematicBodyEntersAStaticTrigger) {
    GameObject& volume = triggerBox("volume", {0, 0, 0}, {2, 2, 2});
    auto& log = volume.addComponent<ContactLog>();
    GameObject& door = box("door", {-4, 0, 0});
    door.addComponent<Rigidbody>().setKinematic(true);
    // The door is placed anew before each frame, with no velocity set. Forty steps of 0.1 m take
    // its centre from x = -4 to 0, in the middle of the volume.
    for (int i = 0; i < 40; ++i) {
        door.transform().translate({0.1f, 0, 0});
        engine.step(0.02f);
    }
    EXPECT_THAT(log.triggerNames(), ElementsAre("door"));
}

TEST_F(ContactTest, ABodyFallingIntoATriggerOnTheCharacterIsReported) {
    floor();
    GameObject& hero = player({0, 1.05f, 0});
    GameObject& reach = triggerBox("reach", {0, 1, 0}, {3, 2, 3});
    reach.setParent(&hero);
    auto& reachLog = reach.addComponent<ContactLog>();
    // The capsule stands inside this volume. Ignoring the pair keeps the character out of a log
    // that is to hold the orb alone.
    world.ignoreCollision(*hero.getComponent<CharacterController>(), *reach.getComponent<BoxCollider>());
    // Falls about 1.1 m from the character's axis, clear of the 0.5 m capsule and the orb's own
    // 0.25 m, but within the 1.5 m the volume reaches to each side. It gets to the volume's top at
    // y = 2 after about 0.6 s.
    ball("orb", {0.5f, 4, 1});
    run(1.0f);
    EXPECT_THAT(reachLog.triggerNames(), ElementsAre("orb"));
}

TEST_F(ContactTest, LandingReportsOneCollisionToBothSidesWithNormalsAndImpactVelocity) {
    GameObject& ground = floor();
    auto& groundLog = ground.addComponent<ContactLog>();
    GameObject& crate = box("crate", {0, 2, 0});
    crate.addComponent<Rigidbody>();
    auto& crateLog = crate.addComponent<ContactLog>();
    run(2.0f);

    // These two stop the test on failure, because the lines below read the first entry of each
    // log.
    ASSERT_THAT(crateLog.collisionNames(), ElementsAre("floor"));
    ASSERT_THAT(groundLog.collisionNames(), ElementsAre("crate"));
    const engine::Contact& onCrate = crateLog.collisions[0].contact;
    const engine::Contact& onGround = groundLog.collisions[0].contact;
    // Each side gets the contact from its own point of view: the normal points toward the log's
    // owner, and the velocity is the owner's relative to the other. The two records are therefore
    // opposite in sign.
    EXPECT_NEAR(onCrate.normal.y, 1.0f, 1e-3f) << "from the floor toward the crate";
    EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onCrate.point.y, 0.0f, 0.05f);
    // Falling 1.5 m: about 5.4 m/s at impact.
    EXPECT_NEAR(onCrate.relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_NEAR(onGround.relativeVelocity.y, 5.4f, 0.3f);
}

TEST_F(ContactTest, IgnoredPairsNeitherCollideNorReport) {
    // The case that does not ignore the pair is the control: it shows that the same fall does
    // collide and report.
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore ? "ignored" : "not ignored");
        engine::Engine e;
        engine::PhysicsWorld w(e);
        GameObject& slab = e.createObject("slab");
        slab.transform().setPosition({0, -0.5f, 0});
        auto& slabCollider = slab.addComponent<BoxCollider>(Vec3{10, 1, 10});
        GameObject& crate = e.createObject("crate");
        crate.transform().setPosition({0, 2, 0});
        auto& crateCollider = crate.addComponent<BoxCollider>();
        crate.addComponent<Rigidbody>();
        auto& log = crate.addComponent<ContactLog>();
        w.ignoreCollision(crateCollider, slabCollider, ignore);
        // Asks with the colliders in the opposite order, since ignoring holds for the pair
        // whichever comes first.
        EXPECT_EQ(w.isIgnoringCollision(slabCollider, crateCollider), ignore);
        for (int i = 0; i < 100; ++i) {
            e.step(0.02f);
        }
        EXPECT_EQ(log.collisions.empty(), ignore);
        // Over the 2 s simulated the crate either comes to rest above the slab's top at y = 0 or
        // falls far below it.
        EXPECT_EQ(crate.transform().position().y < -1.0f, ignore);
    }
}

TEST_F(ContactTest, IgnoringAPairThatAlreadyTouchesSeparatesIt) {
    GameObject& ground = floor();
    GameObject& crate = box("crate", {0, 0.5f, 0});
    crate.addComponent<Rigidbody>();
    // Lets the crate settle on the floor first, so that ignoring the pair has to end a contact
    // that exists and set a resting body falling.
    run(0.5f);
    world.ignoreCollision(*crate.getComponent<BoxCollider>(), *ground.getComponent<BoxCollider>());
    run(1.0f);
    EXPECT_LT(crate.transform().position().y, -1.0f);
}

TEST_F(ContactTest, HandlersMayDestroyOrSwitchOffWhatTheyTouch) {
    // A pickup that removes the orb and itself at once, as the game's pickups do.
    class Pickup : public engine::Behaviour {
    public:
        int heard = 0;
        void onTriggerEnter(const engine::Contact& c) override {
            ++heard;
            // The orb is still there for the rest of the frame, while switching off the volume
            // stops it from hearing the second orb, which falls 0.6 m behind the first.
            engine().destroy(*c.other);
            gameObject().setActive(false);
        }
    };
    GameObject& volume = triggerBox("volume", {0, 0, 0}, {2, 2, 2});
    auto& pickup = volume.addComponent<Pickup>();
    // A Ref turns empty when its object is destroyed, so it can be tested afterwards where a plain
    // reference would dangle.
    engine::Ref<GameObject> orb = &ball("orb", {0, 2, 0});
    ball("second orb", {0, 2.6f, 0});
    run(1.0f);
    EXPECT_EQ(pickup.heard, 1);
    EXPECT_FALSE(orb) << "destroyed at the end of its frame";
    // Triggers are included, or the ray would pass the volume even if it were still there. The
    // second orb may be on the ray too, near y = -2.3 by now, so the check is for the volume and
    // not for a miss.
    auto hit = world.raycast({0, 5, 0}, Vec3::down(), 10, engine::QueryTriggers::Collide);
    EXPECT_FALSE(hit && hit->object == &volume) << "switched off, it left the world";
}

// Still and kinematic solids are left out of the pairs, but a shape that follows a body meets
// the floor again as soon as that body is simulated.
TEST_F(ContactTest, AShapeOnABodyThatStopsBeingKinematicMeetsTheFloorItRestsOn) {
    floor();
    GameObject& crate = engine.createObject("crate");
    crate.transform().setPosition({0, 3, 0});
    auto& body = crate.addComponent<Rigidbody>();
    body.setKinematic(true);
    crate.addComponent<engine::SphereCollider>(0.25f);
    GameObject& foot = engine.createObject("foot", &crate);
    // The foot's centre is at 3 - 2.9 = 0.1 m and its half height is 0.2 m, so it reaches 0.1 m
    // into the floor. The crate's own sphere, up at y = 3, touches nothing.
    foot.transform().setLocalPosition({0, -2.9f, 0});  // already in the floor's face
    foot.addComponent<BoxCollider>(Vec3{0.4f, 0.4f, 0.4f});
    auto& footLog = foot.addComponent<ContactLog>();
    run(0.5f);
    EXPECT_THAT(footLog.collisionNames(), IsEmpty()) << "kinematic: nothing to report";
    // Nothing is moved here: the foot already overlaps the floor, so the contact has to be found
    // through the change of the body alone.
    body.setKinematic(false);
    run(0.1f);
    EXPECT_THAT(footLog.collisionNames(), ElementsAre("floor"));
}
