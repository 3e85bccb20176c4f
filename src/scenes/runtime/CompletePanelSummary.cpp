/*
 * Remembers the game-wide counters when the scene starts and, while the reward screen is showing,
 * writes the differences to the labels and colours the stars. Whether an objective was met is not
 * worked out here but read from the marks the reward script has switched on. This is repeated
 * every frame, so a mark that appears late still lights its star.
 */
#include "scenes/runtime/CompletePanelSummary.h"

#include "combat/ShotTally.h"
#include "missions/Vantrel_GameScoreManagerScript.h"

namespace vantrel {

namespace {
void write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label && label->text != text) {
        label->setText(text);
    }
}

bool shown(const engine::Ref<engine::GameObject>& mark) { return mark && mark->activeSelf(); }
} // namespace

std::string CompletePanelSummary::accuracyText(int rounds, int strikes) {
    if (rounds <= 0) {
        return "-";
    }
    // Rounds to the nearest whole percent in integers by adding half the divisor: 2 strikes of 3
    // rounds give (200 + 1) / 3 = 67.
    return std::to_string((strikes * 100 + rounds / 2) / rounds) + "%";
}

// Anything counted before this runs is left out of the panel's figures.
void CompletePanelSummary::onStart() {
    roundsAtStart_ = ShotTally::RoundsFired;
    strikesAtStart_ = ShotTally::EnemyStrikes;
    headShotsAtStart_ = Vantrel_GameScoreManagerScript::HeadShoot;
    orbsAtStart_ = Vantrel_GameScoreManagerScript::OrbsCollected;
}

void CompletePanelSummary::onLateUpdate() {
    if (!rewards || !rewards->gameObject().activeInHierarchy()) {
        return;
    }
    write(values[Accuracy],
          accuracyText(ShotTally::RoundsFired - roundsAtStart_, ShotTally::EnemyStrikes - strikesAtStart_));
    write(values[HeadShots], std::to_string(Vantrel_GameScoreManagerScript::HeadShoot - headShotsAtStart_));
    write(values[Orbs], std::to_string(Vantrel_GameScoreManagerScript::OrbsCollected - orbsAtStart_));
    for (int i = 0; i < objectiveCount; ++i) {
        if (const auto& star = stars[static_cast<std::size_t>(i)]) {
            star->color = achieved(static_cast<Objective>(i)) ? lit : unlit;
        }
    }
}

// Uses `rewards` without a check, so call it only once the reference is known to be set, as
// onLateUpdate does.
bool CompletePanelSummary::achieved(Objective objective) const {
    switch (objective) {
    case Accuracy: return shown(rewards->AccuracyComplete);
    case HeadShots: return shown(rewards->HeadComplete);
    case Orbs: return shown(rewards->OrbsComplete);
    default: return false;
    }
}

} // namespace vantrel
