/*
 * Checks the money a finished level pays, the objective marks and counting label on the complete
 * panel, and the coin label that follows the stored cash. Reward tests pick a chapter with
 * choose(), build a panel with makePanel() and call SetLevelComplete(), which books the cash at
 * once; the label then catches up frame by frame. The chapter has to be stored before
 * SetLevelComplete(), because it decides the objectives and the payment.
 */
#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "missions/Vantrel_GameScoreManagerScript.h"
#include "missions/vantrel_moneyManagerScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "store/PrefKeys.h"
#include "store/StoreFixture.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using engine::GameObject;

constexpr float levelRewardFrame = 1.0f / 60.0f;

class LevelRewards : public StoreTest {
protected:
    engine::Engine engine;

    // Plain pointers to objects that the engine owns; they are usable only while the engine keeps
    // those objects.
    struct Panel {
        Vantrel_GameLevelCompleteScript* screen;
        std::vector<GameObject*> unachieved;  // accuracy, head shots, orbs
        std::vector<GameObject*> achieved;
        engine::Text* label;
    };

    void TearDown() override {
        engine.scenes().unloadAll();
        StoreTest::TearDown();
    }

    // A complete panel as the manager shows it: switched on, each mark the wrong way round.
    Panel makePanel() {
        GameObject& object = engine.createObject("LevelComplete");
        Panel p{&object.addComponent<Vantrel_GameLevelCompleteScript>(), {}, {}, nullptr};
        auto mark = [&](const char* name, bool on) {
            GameObject& m = engine.createObject(name, &object);
            // "Unachieved" marks start on and "achieved" marks off, so a test that expects success
            // sees both halves of each pair flip.
            m.setActive(on);
            return &m;
        };
        Vantrel_GameLevelCompleteScript& s = *p.screen;
        for (const char* name : {"AccuracyUnComplete", "HeadUnComplete", "OrbsUnComplete"}) {
            p.unachieved.push_back(mark(name, true));
        }
        for (const char* name : {"AccuracyComplete", "HeadComplete", "OrbsComplete"}) {
            p.achieved.push_back(mark(name, false));
        }
        // The order of the names above fixes the indices: 0 is accuracy, 1 head shots and 2 orbs,
        // in both lists.
        s.AccuracyUnComplete = p.unachieved[0];
        s.HeadUnComplete = p.unachieved[1];
        s.OrbsUnComplete = p.unachieved[2];
        s.AccuracyComplete = p.achieved[0];
        s.HeadComplete = p.achieved[1];
        s.OrbsComplete = p.achieved[2];
        p.label = &engine.createObject("Reward", &object).addComponent<engine::Text>();
        s.LevelRewardMoneyText = p.label;
        return p;
    }

    void choose(int chapter) {
        raw().setInt(PrefKeys::chapterIndex, chapter);
        raw().setInt(PrefKeys::chapterSelected, chapter);
    }
};

TEST_F(LevelRewards, EarlyChaptersPayFiveHundredAndFortyTheOthersForty) {
    // Chapters 2 and 3 mark the boundary: 100 in cash becomes 640 in chapter 2 but 140 in chapter
    // 3.
    const std::pair<int, int> rewards[] = {{0, 540}, {1, 540}, {2, 540}, {3, 40}, {4, 40}, {5, 40}, {6, 40}};
    for (const auto& [chapter, reward] : rewards) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        choose(chapter);
        // Reset for each chapter, since the payments would otherwise add up across the loop.
        raw().setInt(PrefKeys::cash, 100);
        Panel panel = makePanel();

        panel.screen->SetLevelComplete();

        EXPECT_EQ(Vantrel_GameConstants::getCash(), 100 + reward) << "booked before the count-up shows it";
        EXPECT_EQ(panel.screen->score, reward);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(panel.unachieved[static_cast<std::size_t>(i)]->activeSelf()) << "objective " << i;
            EXPECT_TRUE(panel.achieved[static_cast<std::size_t>(i)]->activeSelf()) << "objective " << i;
        }
    }
}

TEST_F(LevelRewards, ALaterChapterKeepsTheTargetsItWasGiven) {
    choose(4);
    Panel panel = makePanel();
    // One more than the current head shot count, so exactly this objective is missed; the chapter
    // must not replace the target with its own.
    panel.screen->HeadShotToCollectTotal = Vantrel_GameScoreManagerScript::HeadShoot + 1;
    const int before = Vantrel_GameConstants::getCash();

    panel.screen->SetLevelComplete();

    EXPECT_TRUE(panel.unachieved[1]->activeSelf());
    EXPECT_FALSE(panel.achieved[1]->activeSelf());
    EXPECT_TRUE(panel.achieved[2]->activeSelf());
    // Missing the head shots lowers this chapter's payment from 40 to 20.
    EXPECT_EQ(Vantrel_GameConstants::getCash(), before + 20);
}

TEST_F(LevelRewards, TheRewardCountsUpOnePerFrameAndStays) {
    choose(1);
    Panel panel = makePanel();
    panel.screen->SetLevelComplete();
    // The label is read before any frame, because SetLevelComplete() already shows "1"; four
    // frames then bring it to "5".
    std::vector<std::string> shown{panel.label->text};
    for (int i = 0; i < 4; ++i) {
        engine.step(levelRewardFrame);
        shown.push_back(panel.label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5"}));

    // 5 + 534 = 539, one short of the reward. A single frame of the next 60 finishes the count,
    // and the other 59 show that it stops at 540.
    for (int i = 0; i < 534; ++i) {
        engine.step(levelRewardFrame);
    }
    EXPECT_EQ(panel.label->text, "539");
    for (int i = 0; i < 60; ++i) {
        engine.step(levelRewardFrame);
    }
    EXPECT_EQ(panel.label->text, "540");
    EXPECT_EQ(panel.screen->displayScore, 540);
}

TEST_F(LevelRewards, TheCoinLabelCatchesUpWithinASecond) {
    raw().setInt(PrefKeys::cash, 250);
    GameObject& object = engine.createObject("Coins");
    // Kept off until MoneyText is set, because the label is filled as the object is switched on,
    // before any frame runs.
    object.setActive(false);
    auto& coins = object.addComponent<vantrel_moneyManagerScript>();
    coins.MoneyText = &engine.createObject("CoinText", &object).addComponent<engine::Text>();
    object.setActive(true);
    EXPECT_EQ(coins.MoneyText->text, "250");

    auto runSeconds = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / levelRewardFrame + 0.5f); ++i) {
            engine.step(levelRewardFrame);
        }
    };
    // The label is refreshed about once a second: cash added at 0.5 s is not shown yet, but is by
    // 1.05 s, when 250 + 40 gives "290".
    runSeconds(0.5f);
    Vantrel_GameConstants::incrementCash(40);
    EXPECT_EQ(coins.MoneyText->text, "250");
    runSeconds(0.55f);
    EXPECT_EQ(coins.MoneyText->text, "290");
    Vantrel_GameConstants::incrementCash(10);
    // A full second always spans one refresh, so the added 10 must have reached the label by now.
    runSeconds(1.0f);
    EXPECT_EQ(coins.MoneyText->text, "300");

    // Shown again at once when the label comes back.
    object.setActive(false);
    // Changed while the label is off; switching it on has to read the cash again without waiting
    // for a refresh.
    Vantrel_GameConstants::incrementCash(5);
    object.setActive(true);
    EXPECT_EQ(coins.MoneyText->text, "305");
}

} // namespace
} // namespace vantrel::testing
