/*
 * Settles a level's reward in one call. SetLevelComplete picks the targets and base price, marks
 * the objectives, adds their bonuses to LevelPrice and credits the total. The ScoreUpdater routine
 * only animates the label towards that total and has no part in the booking.
 */
#include "missions/Vantrel_GameLevelCompleteScript.h"

#include "missions/Vantrel_GameScoreManagerScript.h"
#include "store/ChapterTable.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

namespace {
void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) {
        object->setActive(on);
    }
}
} // namespace

bool Vantrel_GameLevelCompleteScript::markObjective(int tally, int target,
                                                     const engine::Ref<engine::GameObject>& unComplete,
                                                     const engine::Ref<engine::GameObject>& complete) {
    const bool achieved = tally >= target;
    setActive(unComplete, !achieved);
    setActive(complete, achieved);
    return achieved;
}

void Vantrel_GameLevelCompleteScript::SetLevelComplete() {
    // With both targets at 0, a tally of 0 already meets them, so a fixed-reward chapter pays 500
    // + 20 + 20 = 540.
    if (ChapterTable::rulesOf(Vantrel_GameConstants::getChapterSelected()).fixedReward) {
        HeadShotToCollectTotal = 0;
        OrbsToCollectTotal = 0;
        LevelPrice = earlyChapterReward;
    }
    // Accuracy is marked as achieved without a test and adds no bonus.
    setActive(AccuracyUnComplete, false);
    setActive(AccuracyComplete, true);
    if (markObjective(Vantrel_GameScoreManagerScript::HeadShoot, HeadShotToCollectTotal, HeadUnComplete, HeadComplete)) {
        LevelPrice += objectiveBonus;
    }
    if (markObjective(Vantrel_GameScoreManagerScript::OrbsCollected, OrbsToCollectTotal, OrbsUnComplete, OrbsComplete)) {
        LevelPrice += objectiveBonus;
    }
    // Taken after both bonuses and before the routine starts, since score is where the count-up
    // stops.
    score = LevelPrice;
    displayScore = 0;
    startRoutine(ScoreUpdater());
    // Booked now: leaving the panel before the count-up ends must lose nothing.
    Vantrel_GameConstants::incrementCash(LevelPrice);
}

engine::Routine Vantrel_GameLevelCompleteScript::ScoreUpdater() {
    for (;;) {
        if (displayScore < score) {
            // One coin per pass, so a reward of 540 needs 540 passes however short the wait is.
            ++displayScore;
            if (LevelRewardMoneyText) {
                LevelRewardMoneyText->text = std::to_string(displayScore);
            }
        }
        co_await engine::WaitSeconds{countUpStepSeconds};
    }
}

} // namespace vantrel
