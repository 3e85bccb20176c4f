/*
 * Reads the first chapter's HUD as it appears on screen and compares it with the state of play:
 * ammunition, health, weapon names, hit markers, the damage flash and the stars at the end. Tests
 * wait until the player has control or a weapon, act through touch controls or messages, run some
 * frames and then read labels by object name. What is drawn is taken from a collected render list,
 * so a canvas left out of the frame is noticed even if its object is still active.
 */
#include "scenes/RainSceneFixture.h"

#include "frontend/IconSetReader.h"
#include "missions/EnemyHealth.h"
#include "platform/app/ContentFolder.h"
#include "missions/PlayerBulletAddScript.h"
#include "missions/Vantrel_GameScoreManagerScript.h"
#include "platform/core/Scene.h"
#include "platform/kits/ai/Motor.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/GrenadeThrower.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/kits/touch/TouchButton.h"
#include "platform/render/IconSet.h"
#include "platform/ui/Image.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/runtime/DamageDirectionIndicator.h"
#include "store/ChapterWeaponTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

namespace names = engine::touch::names;

// What the first chapter's HUD shows, read off its labels as a player would.
class RainHud : public RainSceneFixture {
protected:
    // Returns "(none)" for a missing object and "(hidden)" for one that is inactive itself or
    // through a parent, so a test can expect a label to be hidden and a failure tells the cases
    // apart. The named object must carry a Text when it is active.
    std::string label(const char* name) {
        const engine::GameObject* object = engine.activeScene().find(name);
        if (object == nullptr) {
            return "(none)";
        }
        return object->activeInHierarchy() ? object->getComponent<engine::Text>()->text : std::string("(hidden)");
    }
    // The names under the weapon icons that are on screen.
    std::vector<std::string> shownWeaponNames() const {
        // Only the icon's own active flag is asked, and icons without a "Name" child are passed
        // over. A correct HUD gives exactly one entry, so comparing the whole list also catches
        // two weapons named at once.
        std::vector<std::string> out;
        const engine::GameObject& icons = find("WeaponSwitch");
        for (const auto& icon : icons.children()) {
            if (const engine::GameObject* name = icon->findChild("Name"); name != nullptr && icon->activeSelf()) {
                out.push_back(name->getComponent<engine::Text>()->text);
            }
        }
        return out;
    }
    const engine::fps::WeaponHandler& weapons() const { return *player().getComponent<engine::fps::WeaponHandler>(); }
    static std::string pistolName() { return std::string(ChapterWeaponTable::pistol(0, 0)->name); }
    static std::string rifleName() { return std::string(ChapterWeaponTable::assault(0, 0)->name); }
    // Until the level hands the player control.
    void runUntilControl() {
        // Skips the known delays in one go, then steps frame by frame to stop on the first frame
        // with control. Tests can then act before the start-up weapon selection has run.
        run(ForestLevelScript::firstStageDelaySeconds + ForestLevelScript::controlsDelaySeconds);
        while (!find("PlayerController").activeSelf()) {
            runFrames(1);
        }
    }
};

TEST_F(RainHud, TheControlsAndReadOutsShowPicturesTheIconSetHasAndPressTheSameControls) {
    playChapter0(0);
    const engine::IconSet icons = IconSetReader::load(engine::ContentFolder::file("icons.json"));
    struct Case {
        const char* object;
        std::string_view control;  // empty: not a touch button
    };
    const Case cases[] = {{"FireButton", names::fire},   {"ZoomButton", names::zoom}, {"JumpButton", names::jump},
                          {"GrenadeButton", names::grenade}, {"PauseButton", names::pause}, {"Previous", {}},
                          {"Next", {}},                  {"AmmoIcon", {}},            {"HealthIcon", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const engine::GameObject& object = find(c.object);
        const engine::GameObject* icon = object.findChild("Icon");
        ASSERT_NE(icon, nullptr);
        const std::string& sprite = icon->getComponent<engine::Image>()->sprite;
        EXPECT_NE(icons.forSprite(sprite), nullptr) << sprite << " is drawn as a lettered stand-in";
        if (!c.control.empty()) {
            const auto* button = object.getComponent<engine::touch::TouchButton>();
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->buttonName, c.control);
        }
    }
}

TEST_F(RainHud, TheAmmunitionIsShownFromTheMomentAWeaponIsInHand) {
    playChapter0(0);
    runUntilArmed();
    // Makes sure the label is not being filled by this script yet; otherwise the test would say
    // nothing about the time before it starts.
    ASSERT_FALSE(player().getComponent<PlayerBulletAddScript>()->enabled()) << "before the stage's display starts";
    // The count is padded to four characters, so 12 is preceded by two spaces, as is the rifle's
    // 30 further down.
    EXPECT_EQ(label("AmmoLabel"), "  12") << "the pistol's magazine";
    EXPECT_EQ(label("SpareLabel"), "/ 240");
}

TEST_F(RainHud, TheHealthShownIsTheHealthInPlayAlsoAfterDeath) {
    playChapter0(0);
    runUntilArmed();
    player().sendMessage("Damage", 10.0f);
    runFrames(1);
    EXPECT_EQ(label("HealthLabel"), "90");
    // Traced from 90: the first hit leaves 1, and the second, larger than what is left, kills. No
    // frame runs between them, so the label has to show 0, neither the 1 nor a value below zero.
    player().sendMessage("Damage", 89.0f);
    player().sendMessage("Damage", 5.0f);
    runFrames(2);
    ASSERT_TRUE(manager().LevelFail->activeSelf());
    EXPECT_EQ(label("HealthLabel"), "0") << "dead, whatever the last hit read before it landed";
    // Health does not change here, so a label refreshed only on a change of health would go on
    // showing 55.
    engine.activeScene().find("HealthLabel")->getComponent<engine::Text>()->setText("55");
    runFrames(1);
    EXPECT_EQ(label("HealthLabel"), "0") << "written over, it shows the health again though the health stayed";
}

TEST_F(RainHud, TheWeaponNamedIsTheOneInHandWhenAChangeArrivesWithControl) {
    playChapter0(0);
    runUntilControl();
    // A wheel step before the start-up selection of the pistol has run.
    controls().tapButton(names::weaponNext);
    run(1.0f);
    ASSERT_EQ(weapons().currentSlot(), 1) << "the start-up selection has the last word";
    EXPECT_EQ(shownWeaponNames(), std::vector<std::string>{pistolName()});

    // The next step takes the rifle at once, not on the second try.
    controls().tapButton(names::weaponNext);
    run(0.5f);
    EXPECT_EQ(weapons().currentSlot(), 2);
    EXPECT_EQ(shownWeaponNames(), std::vector<std::string>{rifleName()});
    EXPECT_EQ(label("AmmoLabel"), "  30") << "the rifle's magazine";
}

TEST_F(RainHud, TheReadiedGrenadeIsNamedWithTheGrenadesLeft) {
    playChapter0(0);
    runUntilArmed();
    // Takes the rifle first, so that there are rounds on display for the grenade to replace.
    controls().tapButton(names::weaponNext);
    run(0.5f);
    controls().setButtonHeld(names::grenade, true);
    // The button is held for a few frames and then released; the grenade is looked for only after
    // half a second, when the change of weapon is over.
    runFrames(3);
    controls().setButtonHeld(names::grenade, false);
    run(0.5f);
    // The handler returns a general weapon pointer, and the cast gives null unless a grenade
    // thrower is really in hand.
    ASSERT_NE(dynamic_cast<const engine::fps::GrenadeThrower*>(weapons().currentWeapon()), nullptr);
    EXPECT_EQ(shownWeaponNames(), std::vector<std::string>{"GRENADE"});
    EXPECT_EQ(label("AmmoCaption"), "GRENADES");
    EXPECT_EQ(label("GrenadeCount"), "3");
    EXPECT_EQ(label("AmmoLabel"), "(hidden)") << "no rifle rounds beside the grenade";
    EXPECT_EQ(label("SpareLabel"), "(hidden)");

    // Fire takes a grenade in hand and throws it: one fewer.
    controls().setButtonHeld(names::fire, true);
    // Fire stays held for a whole second, yet the count drops only from 3 to 2: holding the button
    // does not throw a second grenade.
    run(1.0f);
    controls().setButtonHeld(names::fire, false);
    run(0.2f);
    EXPECT_EQ(label("GrenadeCount"), "2");
}

// Where the shown hit markers sit, reference pixels from the middle of the screen.
std::vector<engine::Vec2> shownHitMarkers(const engine::GameObject& ring) {
    // Markers come back in the order of the ring's children, with inactive ones left out. An index
    // therefore means the same marker only while the set of active markers stays the same.
    // Positions are taken from the middle of the 1920 by 1080 reference screen, with y upwards.
    std::vector<engine::Vec2> out;
    for (const auto& marker : ring.children()) {
        if (marker->activeSelf()) {
            const engine::Vec3 p = marker->child(1).transform().position();
            out.push_back(engine::Vec2{p.x, p.y} - engine::Vec2{960, 540});
        }
    }
    return out;
}

TEST_F(RainHud, AHitShowsWhereItCameFromUntilItFades) {
    playChapter0(0);
    runUntilArmed();
    const engine::Transform& eye = find("PlayerCamera").transform();
    // Both points are built from the camera's own axes, so the expected places on the ring hold
    // whichever way the player happens to face.
    const engine::Vec3 right = eye.position() + eye.right() * 10.0f;
    const engine::Vec3 behind = eye.position() - eye.forward() * 10.0f;
    const engine::GameObject& ring = find("DamageIndicator");
    EXPECT_TRUE(shownHitMarkers(ring).empty());

    player().sendMessage(engine::ai::Motor::damageFromMessage, right);
    runFrames(1);
    std::vector<engine::Vec2> shown = shownHitMarkers(ring);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, DamageDirectionIndicator::ringRadius, 1.0f) << "on the right";
    EXPECT_NEAR(shown[0].y, 0.0f, 1.0f);

    player().sendMessage(engine::ai::Motor::damageFromMessage, behind);
    // Half a unit away from the first source, which is near enough to count as the same one: three
    // messages so far, but two markers.
    player().sendMessage(engine::ai::Motor::damageFromMessage, right + engine::Vec3{0.5f, 0, 0});
    runFrames(1);
    shown = shownHitMarkers(ring);
    ASSERT_EQ(shown.size(), 2u) << "a second hit from the same spot renews its marker";
    EXPECT_NEAR(shown[1].y, -DamageDirectionIndicator::ringRadius, 1.0f) << "from behind: below";

    // Turning to face the shooter on the right brings its marker to the top.
    auto* look = find("PlayerCamera").getComponent<engine::fps::FpCamera>();
    // A quarter turn to the right moves the marker from {ringRadius, 0} to about {0, ringRadius}.
    // The factor 0.95 accepts up to some 18 degrees off the top, which covers the small shift of
    // the repeated hit.
    look->setLook(look->yaw() + 90.0f, 0);
    runFrames(1);
    shown = shownHitMarkers(ring);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[0].y, DamageDirectionIndicator::ringRadius * 0.95f);

    run(DamageDirectionIndicator::showSeconds + 0.1f);
    EXPECT_TRUE(shownHitMarkers(ring).empty()) << "faded";
}

TEST_F(RainHud, TheHitFlashKeepsTheViewReadableInEveryBloodColour) {
    playChapter0(0);
    runUntilArmed();
    for (int colour : {0, 1, 2, 3}) {
        SCOPED_TRACE(colour);
        raw().setInt(PrefKeys::bloodColor, colour);
        // One point per colour costs four health in all, so the player survives the whole loop and
        // the fail panel never opens.
        player().sendMessage("Damage", 1.0f);
        runFrames(1);
        const engine::RenderList seen = engine::RenderList::collect(engine);
        ASSERT_EQ(seen.tints.size(), 1u) << "the flash is on";
        const engine::Color t = seen.tints[0];
        // The share of each colour of the picture that is left under the flash.
        for (float channel : {t.r, t.g, t.b}) {
            // A channel keeps the part the tint does not cover plus the tint's own share of that
            // colour. With alpha 0.5 and a channel of 0.2 that is 1 - 0.5 * 0.8 = 0.6, just
            // enough; a channel of 0 allows an alpha of at most 0.4.
            EXPECT_GE(1.0f - t.a * (1.0f - channel), 0.6f);
        }
        // The flash has to be gone before the next colour, or the list would hold something other
        // than the single tint asserted above.
        run(0.5f);
    }
}

// Which overlay canvases the frame draws, by name, and whether the crosshair is drawn.
struct Drawn {
    std::vector<std::string> overlays;
    bool crosshair = false;
};

Drawn drawn(engine::Engine& engine) {
    const engine::RenderList seen = engine::RenderList::collect(engine);
    Drawn out;
    for (const engine::Canvas* canvas : seen.overlays) {
        out.overlays.push_back(canvas->gameObject().name());
    }
    out.crosshair = !seen.crosshairs.empty();
    return out;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(RainHud, TheHudMakesWayForTheKillCamera) {
    playChapter0(0);
    runUntilArmed();
    ASSERT_TRUE(has(drawn(engine).overlays, "HUD"));
    ASSERT_TRUE(drawn(engine).crosshair);

    auto* killCamera = engine::bullettime::ActionCamera::find(engine);
    ASSERT_NE(killCamera, nullptr);
    // The HUD and crosshair were asserted as drawn before this, so their absence in the next frame
    // can be put down to the kill camera.
    killCamera->startActionShot(1.0f, false);
    runFrames(1);
    const Drawn during = drawn(engine);
    EXPECT_FALSE(has(during.overlays, "HUD"));
    EXPECT_TRUE(has(during.overlays, "Panels")) << "the panels are not the HUD";
    EXPECT_FALSE(during.crosshair);

    run(1.2f);
    // Confirms the shot has ended before the HUD is expected back, so a longer shot is reported as
    // such and not as a HUD that failed to return.
    ASSERT_FALSE(killCamera->onDuty());
    EXPECT_TRUE(has(drawn(engine).overlays, "HUD"));
    EXPECT_TRUE(drawn(engine).crosshair);
}

TEST_F(RainHud, TheCompletePanelRatesTheLevelWithStarsBesideWhatEarnedThem) {
    playChapter0(0);
    runUntilArmed();
    // Two rounds into the sky; two head shots and an orb as the game counts them.
    auto* look = find("PlayerCamera").getComponent<engine::fps::FpCamera>();
    // Negative pitch looks up. Aiming away from the enemies makes both rounds certain misses,
    // which gives the 0% accuracy checked later.
    look->setLook(look->yaw(), -80.0f);
    for (int round = 0; round < 2; ++round) {
        controls().tapButton(names::fire);
        // Leaves time between the taps for the pistol to be ready again, so that the second one
        // fires too.
        run(0.4f);
    }
    // These counters are static and may already hold counts from earlier play, so the test adds to
    // them. The panel must then show the difference made in this level: 2 and 1.
    Vantrel_GameScoreManagerScript::HeadShoot += 2;
    Vantrel_GameScoreManagerScript::OrbsCollected += 1;
    // Killing everyone once may not finish the level, as more enemies can appear, so whoever is
    // alive is dealt with again each second. Twenty rounds bound the wait, and the assertion after
    // the loop reports a level that never completes.
    for (int tries = 0; tries < 20 && !manager().level_complete; ++tries) {
        for (engine::GameObject* enemy : livingEnemies()) {
            enemy->getComponent<EnemyHealth>()->Deal(10000.0f);
        }
        run(1.0f);
    }
    ASSERT_TRUE(manager().level_complete);
    run(ForestLevelManagerScript::completePanelDelaySeconds + 1.2f);
    ASSERT_TRUE(manager().LevelComplete->activeSelf());

    EXPECT_EQ(label("AccuracyValue"), "0%") << "both rounds missed";
    EXPECT_EQ(label("HeadValue"), "2") << "this level's, not since launch";
    EXPECT_EQ(label("OrbsValue"), "1");
    // Chapter 0 sets no targets: all three objectives are met, so all three stars are lit.
    const engine::Color lit = find("AccuracyComplete").getComponent<engine::Text>()->color;
    for (const char* name : {"RatingStar0", "RatingStar1", "RatingStar2"}) {
        const engine::Color c = find(name).getComponent<engine::Text>()->color;
        EXPECT_EQ(std::vector<float>({c.r, c.g, c.b}), std::vector<float>({lit.r, lit.g, lit.b})) << name;
    }
    for (const char* name : {"AccuracyComplete", "HeadComplete", "OrbsComplete"}) {
        EXPECT_EQ(label(name), "\u2605");
    }
    EXPECT_EQ(label("RewardCaption"), "REWARD");
    EXPECT_EQ(label("CoinsCaption"), "COINS");
    EXPECT_EQ(label("Coins"), std::to_string(Vantrel_GameConstants::getCash()));
}

} // namespace
} // namespace vantrel::testing
