/*
 * Fires copies of a template bullet through a physics world and checks what they strike, push,
 * leave behind and report to the camera. A bullet is a copy, so its settings and handlers go on
 * the template before fire(); frames() then moves it, by 1 m per frame at the fixture's speed.
 * Handlers, targets and camera presets append to one journal, so a comparison checks their order
 * as well as their content. Objects stay in the scene between the cases of a test, which is why
 * several tests clear their records or shift to a new lane.
 */
#include "BulletTimeFixture.h"

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace bullettimetest {

using engine::GameObject;
using engine::Ref;
using engine::Vec3;
using namespace engine::bullettime;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {
class BulletTest : public BulletTimeTest {
protected:
    Journal journal;
    std::vector<Strike> strikes;

    // The handler sits on the template, so each bullet fired afterwards carries a copy that writes
    // to the same journal and strikes. Calling it twice gives bullets two handlers.
    JournalHandler& handlerOnBullets(const std::string& label) {
        return bulletTemplate->addComponent<JournalHandler>(journal, label, &strikes);
    }
    // An action camera whose only preset writes to the journal.
    JournalPreset& journalPreset() {
        Rig rig = cameraRig();
        auto& preset = rig.action->gameObject().addComponent<JournalPreset>(journal, "preset");
        // The link is set by hand; a preset without a camera is passed over by the bullet.
        preset.camera = rig.action;
        rig.action->presets.emplace_back(&preset);
        return preset;
    }
};
} // namespace

TEST_F(BulletTest, StrikesWhatItPassesThroughInOrderUpToItsPenetration) {
    box("near", {0, 0, 5});
    box("far", {0, 0, 10});
    box("back", {0, 0, 15});
    handlerOnBullets("game");
    struct Case {
        int penetration;
        std::vector<std::string> struck;
        bool stops;
    };
    // A bullet strikes one object more than its penetration: 0 ends at the first box, 1 at the
    // second. With 5 it outlasts the three boxes and flies on.
    const Case cases[] = {
        {0, {"near"}, true},
        {1, {"near", "far"}, true},
        {5, {"near", "far", "back"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("penetration " + std::to_string(c.penetration));
        strikes.clear();
        bulletSettings().penetration = c.penetration;
        Bullet& bullet = fire({0, 0, 0});
        // A Ref turns false once its object is destroyed, so it can still be asked after the
        // flight, when the Bullet reference may dangle.
        Ref<GameObject> flying = &bullet.gameObject();
        frames(25);  // 25 m of flight

        std::vector<std::string> names;
        for (std::size_t i = 0; i < strikes.size(); ++i) {
            names.push_back(strikes[i].object);
            // Unit boxes centred at 5, 10 and 15 have their front faces at 4.5, 9.5 and 14.5; for
            // i = 2 this gives 4.5 + 10.
            const float face = 4.5f + 5.0f * static_cast<float>(i);
            expectNear(strikes[i].point, {0, 0, face});
            expectNear(strikes[i].normal, {0, 0, -1});
            EXPECT_NEAR(strikes[i].distance, face, 1e-3f) << "measured from the muzzle";
        }
        EXPECT_THAT(names, ElementsAreArray(c.struck));
        EXPECT_EQ(static_cast<bool>(flying), !c.stops) << "a stopped bullet is destroyed";
    }
}

TEST_F(BulletTest, StrikesAFaceWhereAStepEndsOrJustBeyondIt) {
    handlerOnBullets("game");
    // Steps end on whole metres; a ray starting a few millimetres in front of a face misses it.
    const float faces[] = {5.0f, 5.005f, 5.02f};
    // Walls of earlier cases remain, so each case gets its own lane 5 m further along x.
    float lane = 0;
    for (const float face : faces) {
        SCOPED_TRACE("face at " + std::to_string(face));
        strikes.clear();
        // The box is 1 m deep, so its centre lies half a metre behind the face: 5.5 for a face at
        // 5.
        box("wall", {lane, 0, face + 0.5f});
        fire({lane, 0, 0});
        frames(8);
        // Exactly one strike rules out both a face missed between two steps and a face struck
        // twice, at the end of one step and the start of the next.
        ASSERT_EQ(strikes.size(), 1u);
        EXPECT_NEAR(strikes[0].point.z, face, 1e-3f);
        lane += 5;
    }
}

TEST_F(BulletTest, NeverStrikesTheShooterOrWhatTheShooterCarries) {
    GameObject& shooter = box("shooter", {0, 0, 0}, {2, 2, 2});
    GameObject& gun = box("gun", {0, 0, 1.5f}, {0.5f, 0.5f, 0.5f});
    // Only the shooter is named as source; the gun is spared because it hangs below it. It spans z
    // 1.25 to 1.75, right in the line of fire.
    gun.setParent(&shooter);
    box("wall", {0, 0, 6});
    handlerOnBullets("game");
    bulletSettings().source = &shooter;
    fire({0, 0, 0.3f});  // inside the shooter
    frames(10);
    EXPECT_THAT(journal, ElementsAre("game wall"));
}

TEST_F(BulletTest, PushesADynamicBodyAlongTheFlight) {
    // Struck on its front face by a bullet flying diagonally: pushed along the flight, not the normal.
    GameObject& crate = box("crate", {5, 0, 5.5f}, {2, 2, 2});
    auto& body = crate.addComponent<engine::Rigidbody>(2.0f);
    // Without gravity the impulse is the sole cause of the velocity measured below.
    body.setUseGravity(false);
    bulletSettings().hitForce = 10;

    // The path has x equal to z and enters the crate at (4.5, 0, 4.5), on the face whose normal is
    // -z. A push along the normal would leave x at zero, while the expected velocity is about
    // (3.54, 0, 3.54).
    const Vec3 diagonal = Vec3{1, 0, 1}.normalized();
    fire({0, 0, 0}, diagonal);
    frames(10);

    expectNear(body.velocity(), diagonal * 5.0f, 1e-2f);  // impulse 10 on 2 kg
}

TEST_F(BulletTest, LeavesImpactEffectsOnTheSurfaceStruckForTheirLifetime) {
    auto effectTemplate = [&](const std::string& name) -> GameObject& {
        GameObject& o = engine.createObject(name);
        // Templates carry the tag too, but being switched off they are not counted by shown(),
        // which looks for active objects.
        o.setActive(false);
        o.setTag("Effect");
        return o;
    };
    auto& target = box("enemy", {0, 0, 5}).addComponent<HitTarget>();
    target.impactEffect = &effectTemplate("puff");
    target.impactEffectLifetime = 2;
    bulletSettings().impactEffect = &effectTemplate("spark");
    bulletSettings().impactEffectLifetime = 0.5f;
    auto shown = [&] {
        std::vector<std::string> names;
        for (GameObject* o : engine.activeScene().findAllWithTag("Effect")) {
            if (o->activeSelf()) {
                names.push_back(o->name());
                expectNear(o->transform().position(), {0, 0, 4.5f});
                expectNear(o->transform().up(), {0, 0, -1});  // along the surface normal
            }
        }
        // Sorted so that the comparison does not depend on the order in which the scene returns
        // objects.
        std::sort(names.begin(), names.end());
        return names;
    };

    fire({0, 0, 0});
    frames(5);  // struck at 0.1 s
    EXPECT_THAT(shown(), ElementsAre("puff", "spark"));
    // 31 frames make 0.62 s: the spark ended at 0.1 + 0.5 = 0.6 s, the puff lasts until 2.1 s.
    frames(26);
    EXPECT_THAT(shown(), ElementsAre("puff"));
    // 106 frames make 2.12 s, just past the end of the puff.
    frames(75);
    EXPECT_THAT(shown(), ElementsAre());
}

TEST_F(BulletTest, GameHandlersRunPerStrikeAfterTheKitsHandlingInComponentOrder) {
    GameObject& enemy = box("enemy", {0, 0, 5});
    enemy.addComponent<JournalTarget>(journal, "target");
    box("scenery", {0, 0, 10});
    journalPreset();
    handlerOnBullets("first handler");
    bulletTemplate->addComponent<engine::Behaviour>();  // not a handler
    handlerOnBullets("second handler");
    // One penetration lets the bullet go through the enemy and strike the scenery as well.
    bulletSettings().penetration = 1;
    // Zero switches the look-ahead off, which keeps detection phases out of the journal.
    bulletSettings().lookAheadDistance = 0;

    fire({0, 0, 0});
    frames(15);

    // The hit is reported at 4.0 with its point at 4.5 because the bullet still stands where the
    // step began while the strike is handled.
    EXPECT_THAT(journal, ElementsAre("preset.shot at 0.0 p 0.0",
                                     "target.hit enemy", "preset.hit at 4.0 p 4.5 enemy",
                                     "first handler enemy", "second handler enemy",
                                     // scenery: no receiver, no camera phase, the game's additions still run
                                     "first handler scenery", "second handler scenery"));
}

TEST_F(BulletTest, LookAheadDetectsATargetOnceThenWhenCloseAndTheCameraTakesItsRoot) {
    GameObject& level = engine.createObject("level");
    GameObject& enemy = engine.createObject("enemy", &level);
    enemy.transform().setPosition({0, 0, 20});
    GameObject& head = box("head", {0, 0, 20});
    // The head keeps its world position when it gets a parent, so its face stays at 19.5.
    head.setParent(&enemy);
    auto& receiver = head.addComponent<JournalTarget>(journal, "head");
    receiver.rootObject = &enemy;
    JournalPreset& preset = journalPreset();
    bulletSettings().lookAheadDistance = 10;
    // At z 16 the face is 3.5 m away and at z 17 it is 2.5 m, so the close phase falls at 17.
    bulletSettings().targetDetectDistance = 3;

    Bullet& bullet = fire({0, 0, 0});
    // Stops at z 12, after the first detection at 10 and before the close one at 17, to look at
    // the state in between.
    frames(12);
    // A reference to the live state: the same variable shows the hit after the later frames.
    const CameraState& state = preset.camera->state();
    EXPECT_TRUE(bullet.firstDetected());
    EXPECT_TRUE(state.detected) << "base step of the detection";
    EXPECT_EQ(state.lookAtRoot.get(), &enemy) << "the receiver's root, not the top of the scene";
    frames(10);

    // The look-ahead reaches the face at 19.5 from z 9.5 on; close means within 3.
    EXPECT_THAT(journal, ElementsAre("preset.shot at 0.0 p 0.0", "preset.first at 10.0 p 19.5 head",
                                     "preset.close at 17.0 p 19.5 head", "head.hit head",
                                     "preset.hit at 19.0 p 19.5 head"));
    EXPECT_TRUE(state.targetHit);
    expectNear(state.hitPosition, {0, 0, 19.5f});
}

TEST_F(BulletTest, DetectionNeedsAClearLookAheadAndAHitNeedsNoDetection) {
    JournalPreset& preset = journalPreset();
    struct Case {
        std::string name;
        float lookAhead;
        bool wallInFront;
        std::vector<std::string> phases;
    };
    // Look-ahead 30 could reach the face at 19.5 from the start, but the wall's face at 9.5 blocks
    // it until the bullet is at 10. Look-ahead 2 reaches 19 from z 17 and 20 from z 18, so the
    // enemy is first seen at 18, already within 3, and both phases come in the same step.
    const Case cases[] = {
        {"look-ahead off", 0, false, {"preset.shot at 0.0 p 0.0", "preset.hit at 19.0 p 19.5 enemy"}},
        {"hidden behind scenery until the bullet passes it", 30, true,
         {"preset.shot at 0.0 p 0.0", "preset.first at 10.0 p 19.5 enemy", "preset.close at 17.0 p 19.5 enemy",
          "preset.hit at 19.0 p 19.5 enemy"}},
        {"first seen already close", 2, false,
         {"preset.shot at 0.0 p 0.0", "preset.first at 18.0 p 19.5 enemy", "preset.close at 18.0 p 19.5 enemy",
          "preset.hit at 19.0 p 19.5 enemy"}},
    };
    float lane = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Ends the action left by the previous case, so that its state does not carry over into
        // this shot.
        preset.camera->endAction();
        box("enemy", {lane, 0, 20}).addComponent<HitTarget>();
        if (c.wallInFront) {
            box("wall", {lane, 0, 10});
        }
        bulletSettings().lookAheadDistance = c.lookAhead;
        bulletSettings().targetDetectDistance = 3;
        // Needed for the wall case: the bullet must survive the wall to hit the enemy.
        bulletSettings().penetration = 1;
        fire({lane, 0, 0});
        frames(22);
        EXPECT_THAT(journal, ElementsAreArray(c.phases));
        // With the look-ahead off the enemy is hit yet detected stays false; a hit does not count
        // as a detection.
        EXPECT_EQ(preset.camera->state().detected, c.lookAhead > 0);
        lane += 10;
    }
}

TEST_F(BulletTest, HandsItselfToThePresetTheCameraPicks) {
    Rig rig = cameraRig();
    std::vector<JournalPreset*> presets;
    for (const char* label : {"zero", "one", "two"}) {
        auto& p = rig.action->gameObject().addComponent<JournalPreset>(journal, label);
        p.camera = rig.action;
        rig.action->presets.emplace_back(&p);
        presets.push_back(&p);
    }

    rig.action->presetIndex = 1;
    Bullet& chosen = fire({0, 0, 0});
    EXPECT_EQ(chosen.preset(), presets[1]);
    EXPECT_EQ(rig.action->state().followObject.get(), &chosen.gameObject()) << "the camera follows the latest shot";
    // No frame has run yet: the shot phase is reported within fire() itself.
    EXPECT_THAT(journal, ElementsAre("one.shot at 0.0 p 0.0"));

    engine.destroy(*presets[2]);
    // The entry stays in the camera's list; the frame lets the destruction take effect before
    // presets are picked again.
    frames(1);
    rig.action->randomPreset = true;
    std::set<std::string> picked;
    // If both remaining presets are equally likely, 40 shots miss one of them about twice in a
    // trillion runs.
    for (int i = 0; i < 40; ++i) {
        journal.clear();
        fire({0, 0, 0});
        // One entry per shot also shows that no shot is wasted on the destroyed preset.
        ASSERT_EQ(journal.size(), 1u);
        picked.insert(journal[0]);
    }
    EXPECT_THAT(picked, ElementsAre("one.shot at 0.0 p 0.0", "zero.shot at 0.0 p 0.0"))
        << "every present entry can be picked, a destroyed one never";
}

TEST_F(BulletTest, APresetWithoutACameraDoesNothingButTheBulletStillStrikes) {
    Rig rig = cameraRig();
    auto& unlinked = rig.action->gameObject().addComponent<JournalPreset>(journal, "unlinked");
    rig.action->presets.emplace_back(&unlinked);
    box("enemy", {0, 0, 5}).addComponent<JournalTarget>(journal, "target");
    // Puts the face at 4.5 within the close distance from the muzzle on, so the missing camera
    // link is what keeps the state undetected.
    bulletSettings().targetDetectDistance = 10;

    fire({0, 0, 0});
    frames(6);
    EXPECT_THAT(journal, ElementsAre("target.hit enemy"));
    EXPECT_FALSE(rig.action->state().detected);
}

TEST_F(BulletTest, DropsWithGravityWhenAskedAndDiesAtTheEndOfItsLife) {
    // The top of the ground is at y -1, so a straight flight at y 0 passes over it without a
    // strike.
    box("ground", {0, -1.5f, 20}, {4, 1, 40});
    handlerOnBullets("game");
    bulletSettings().speed = 20;
    bulletSettings().lifetime = 1;
    struct Case {
        bool gravity;
        std::size_t strikes;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.gravity ? "gravity" : "straight");
        strikes.clear();
        bulletSettings().useGravity = c.gravity;
        Ref<GameObject> flying = &fire({0, 0, 0}).gameObject();
        // 49 frames are 0.98 s, one step short of the lifetime of 1 s. The falling bullet is
        // already gone by then, stopped by the ground.
        frames(49);
        EXPECT_EQ(static_cast<bool>(flying), c.gravity == false) << "alive until its lifetime is over";
        frames(1);
        EXPECT_FALSE(flying);
        ASSERT_EQ(strikes.size(), c.strikes);
        if (c.gravity) {
            // 1 m drop at 20 m/s: about 0.45 s, 9 m down range.
            EXPECT_NEAR(strikes[0].point.z, 9.0f, 0.5f);
            EXPECT_NEAR(strikes[0].point.y, -1.0f, 1e-3f);
        }
    }
}

} // namespace bullettimetest
