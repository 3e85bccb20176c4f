#include "scenes/RainSceneFixture.h"

#include "missions/EnemyHealth.h"
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/ui/Text.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::testing {
namespace {

namespace names = engine::touch::names;

class RainPlayThrough : public RainSceneFixture {
protected:
    // Aims at the nearest living enemy every frame while the fire button is held, until the
    // level's last stage is cleared or `seconds` have passed. Returns the frames it took.
    int fightUntilCleared(float seconds) {
        controls().setButtonHeld(names::fire, true);
        const int most = static_cast<int>(seconds / frame);
        int frames = 0;
        while (!manager().level_complete && frames < most) {
            if (engine::GameObject* target = nearestEnemy()) {
                aimAt(*target);
            }
            runFrames(1);
            ++frames;
        }
        controls().setButtonHeld(names::fire, false);
        return frames;
    }

    // Steps until `seconds` of scaled time have passed.
    void runScaled(double seconds) {
        const double until = engine.time().time() + seconds;
        while (engine.time().time() < until) {
            runFrames(1);
        }
    }

    engine::GameObject* nearestEnemy() const {
        engine::GameObject* best = nullptr;
        float bestDistance = 0;
        const engine::Vec3 here = player().transform().position();
        for (engine::GameObject* enemy : livingEnemies()) {
            const float d = enemy->transform().position().distance(here);
            if (best == nullptr || d < bestDistance) {
                best = enemy;
                bestDistance = d;
            }
        }
        return best;
    }
};

TEST_F(RainPlayThrough, LevelZeroIsWonWithTheFireButtonAndPaysItsReward) {
    playChapter0(0);
    runUntilArmed();
    // The rifle, through the weapon-change control (Q / wheel / right shoulder).
    controls().tapButton(names::weaponNext);
    run(0.5f);

    fightUntilCleared(240);
    ASSERT_TRUE(manager().level_complete) << "both stages cleared by shooting";
    const auto* events = player().getComponent<engine::fps::PlayerEventHandler>();
    EXPECT_GT(events->health, 0.0f);
    EXPECT_LT(events->currentWeaponClipCount, 240) << "the rifle has been reloaded from the spare rounds";
    // The kill camera's slow motion stretches the 3 s the panel waits after the last kill.
    runScaled(ForestLevelManagerScript::completePanelDelaySeconds - 0.1f);
    EXPECT_FALSE(manager().LevelComplete->activeSelf());
    runScaled(0.2f);
    EXPECT_TRUE(manager().LevelComplete->activeSelf());
    EXPECT_FALSE(manager().LevelFail->activeSelf());
    // Chapter 0: 500 and both objective bonuses, booked when the panel opens.
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 540);
    EXPECT_EQ(Vantrel_GameConstants::getGamePlayerLevel(), 40);
    EXPECT_EQ(Vantrel_GameConstants::getRainLevel(), 1) << "level 1 of the chapter is open now";
    // The panel's accuracy: the share of the fight's rounds that struck an enemy.
    const std::string accuracy = find("AccuracyValue").getComponent<engine::Text>()->text;
    ASSERT_FALSE(accuracy.empty());
    ASSERT_EQ(accuracy.back(), '%');
    const int percent = std::stoi(accuracy);
    EXPECT_GT(percent, 0);
    EXPECT_LE(percent, 100);

    // The next-level button of the panel plays level 1.
    tap({960, 420});
    runFrames(1);
    EXPECT_EQ(Vantrel_GameConstants::getRainLevelSelected(), 1);
    EXPECT_TRUE(manager().GameLevels[1]->activeSelf());
}

} // namespace
} // namespace vantrel::testing
