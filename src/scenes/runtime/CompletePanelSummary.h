#pragma once

#include "missions/Vantrel_GameLevelCompleteScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace vantrel {

// What the level-complete panel shows beside the reward screen's marks: this level's accuracy,
// head shots and orbs next to their objectives, and the rating as a row of stars, one lit for
// each objective the reward screen marked achieved. The tallies count from the launch of the
// game, so the level's share is taken from where they stood when the scene began.
class CompletePanelSummary : public engine::Behaviour {
public:
    enum Objective { Accuracy, HeadShots, Orbs, objectiveCount };

    engine::Ref<Vantrel_GameLevelCompleteScript> rewards;
    std::array<engine::Ref<engine::Text>, objectiveCount> values;
    std::array<engine::Ref<engine::Text>, objectiveCount> stars;
    engine::Color lit{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color unlit{0.4f, 0.4f, 0.44f, 1.0f};

    void onStart() override;
    void onLateUpdate() override;

    // "75%" for 3 strikes of 4 rounds; "-" before a round has been fired.
    static std::string accuracyText(int rounds, int strikes);

private:
    bool achieved(Objective objective) const;

    int roundsAtStart_ = 0;
    int strikesAtStart_ = 0;
    int headShotsAtStart_ = 0;
    int orbsAtStart_ = 0;
};

} // namespace vantrel
