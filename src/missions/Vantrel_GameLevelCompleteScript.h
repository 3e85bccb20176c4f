#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace vantrel {

// The reward screen of the level-complete panel: books the level's coins at once, marks the
// objectives and counts the reward up on screen.
class Vantrel_GameLevelCompleteScript : public engine::Behaviour {
public:
    static constexpr int earlyChapterReward = 500;
    static constexpr int objectiveBonus = 20;
    static constexpr float countUpStepSeconds = 0.0001f;

    // Scene-wired: each objective's "not achieved" and "achieved" marks.
    engine::Ref<engine::GameObject> AccuracyUnComplete;
    engine::Ref<engine::GameObject> AccuracyComplete;
    engine::Ref<engine::GameObject> HeadUnComplete;
    engine::Ref<engine::GameObject> HeadComplete;
    engine::Ref<engine::GameObject> OrbsUnComplete;
    engine::Ref<engine::GameObject> OrbsComplete;
    engine::Ref<engine::Text> LevelRewardMoneyText;

    // Run-time.
    int HeadShotToCollectTotal = 0;
    int OrbsToCollectTotal = 0;
    int LevelPrice = 0;
    int score = 0;
    int displayScore = 0;

    void SetLevelComplete();
    engine::Routine ScoreUpdater();

private:
    // Shows the objective's marks; true when it is achieved.
    static bool markObjective(int tally, int target, const engine::Ref<engine::GameObject>& unComplete,
                              const engine::Ref<engine::GameObject>& complete);
};

} // namespace vantrel
