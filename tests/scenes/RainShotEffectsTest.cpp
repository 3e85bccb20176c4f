/*
 * Fires single pistol rounds in the running level and measures what they leave behind. Set-up
 * brings each test to the point where the pistol is in hand; fireOnce then stops on the very frame
 * the round leaves, so the muzzle's light can be read at its start and again as it fades. The
 * bullet hole is followed on the engine's scaled clock through runScaled, because its opacity is
 * worked out from that clock and slow motion would make a frame count wrong.
 */
#include "scenes/RainSceneFixture.h"

#include "combat/PlayerBulletHitHandler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/render/Decal.h"
#include "platform/render/RenderList.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel::testing {
namespace {

namespace names = engine::touch::names;

// What a shot of the pistol in hand leaves in the real first level: the muzzle's light and,
// on the scenery, a bullet hole.
class RainShotEffects : public RainSceneFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, since it registers the scene that playChapter0 loads.
        RainSceneFixture::SetUp();
        playChapter0(0);
        runUntilArmed();
    }

    // One round of the pistol: the fire button held for the frame it leaves in.
    void fireOnce() {
        auto* weapons = player().getComponent<engine::fps::WeaponHandler>();
        const int loaded = weapons->weaponInSlot(1)->loadedRounds;
        controls().setButtonHeld(names::fire, true);
        // Ends on the first frame in which the count changes, so the button is released before a
        // second round can go. The pistol needs a loaded round when this is called.
        while (weapons->weaponInSlot(1)->loadedRounds == loaded) {
            runFrames(1);
        }
        controls().setButtonHeld(names::fire, false);
    }

    float pointLightShare() {
        float sum = 0;
        for (const auto& light : engine::RenderList::collect(engine).pointLights) {
            // Adds up the colour channels of all point lights into one brightness figure: a single
            // light of 0.5, 0.4 and 0.1 gives 1.0. Distance and range play no part.
            sum += light.color.r + light.color.g + light.color.b;
        }
        return sum;
    }

    std::vector<engine::Decal*> shownHoles() {
        std::vector<engine::Decal*> out;
        for (const auto& root : engine.scenes().active().roots()) {
            // The scene's painted posters are decals too; a hole is a copy of "BulletHole".
            for (engine::Decal* d : root->getComponentsInChildren<engine::Decal>()) {
                if (d->gameObject().name().starts_with("BulletHole")) {
                    out.push_back(d);
                }
            }
        }
        return out;
    }

    void runScaled(double seconds) {
        const double until = engine.time().time() + seconds;
        // The small slack absorbs rounding in the summed frame times. At full speed 0.45 s is 27
        // frames, and without it a sum just short of the goal would cost a 28th.
        while (engine.time().time() + 1e-6 < until) {
            runFrames(1);
        }
    }
};

TEST_F(RainShotEffects, EachShotLightsTheSceneFromTheMuzzleForAFewFramesFading) {
    EXPECT_EQ(pointLightShare(), 0.0f) << "no light between shots";
    fireOnce();
    const std::vector<engine::RenderList::PointLightDraw> lit = engine::RenderList::collect(engine).pointLights;
    ASSERT_EQ(lit.size(), 1u) << "the shot's frame is lit";
    const engine::Vec3 eye = find("PlayerCamera").transform().position();
    EXPECT_LT(lit[0].position.distance(eye), 1.0f) << "from the weapon in hand";
    const float first = pointLightShare();
    runFrames(1);
    const float second = pointLightShare();
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first) << "fading";
    run(0.2f);
    EXPECT_EQ(pointLightShare(), 0.0f) << "dark again well before the next shot";
}

TEST_F(RainShotEffects, ABulletHoleIsSeenHalfASecondThenFadesOverTheLastOneAndAHalfOfItsTwo) {
    // The boundary wall behind the spawn, 8 m away; nobody stands there.
    find("PlayerCamera").getComponent<engine::fps::FpCamera>()->setLook(180, 0);
    runFrames(2);
    // With no holes beforehand, the one found later must come from this shot.
    ASSERT_TRUE(shownHoles().empty());
    fireOnce();
    // The limit is on the engine's clock, not counted from the shot. If no round lands, the loop
    // ends there and the count check below fails.
    while (shownHoles().empty() && engine.time().time() < 10) {
        runFrames(1);
    }
    const std::vector<engine::Decal*> holes = shownHoles();
    ASSERT_EQ(holes.size(), 1u) << "the round left one hole in the wall";
    // The Ref turns false once the decal is destroyed, which a raw pointer from the list could not
    // show.
    const engine::Ref<engine::Decal> hole = holes[0];
    const double madeAt = engine.time().time();
    const auto opacityAt = [&](double sinceMade) {
        // Steps on from the present moment to the given age, so the ages must be asked for in
        // rising order. The -1 for a vanished hole lies outside the opacity range and fails each
        // check below.
        runScaled(madeAt + sinceMade - engine.time().time());
        return hole ? hole->opacity(engine.time().time()) : -1.0f;
    };
    EXPECT_FLOAT_EQ(opacityAt(0.45), 1.0f) << "fully seen at first";
    // The fade runs from 0.5 s to 2 s, so at 1.25 s the share left is 0.75 / 1.5 = 0.5. One frame
    // changes it by about 0.011, well within the tolerance. At 1.9 s it is 0.1 / 1.5, about 0.07.
    EXPECT_NEAR(opacityAt(1.25), 0.5f, 0.03f) << "half-way through the fade";
    const float late = opacityAt(1.9);
    EXPECT_GT(late, 0.0f);
    EXPECT_LT(late, 0.1f) << "nearly gone at the end of its life";
    runScaled(PlayerBulletHitHandler::holeLifetime - 1.9 + 0.1);
    EXPECT_FALSE(hole) << "and gone after its 2 s";
}

} // namespace
} // namespace vantrel::testing
