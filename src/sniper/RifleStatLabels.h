#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The stat labels both shop panels of the sniper mode show a rifle's stat row in (a row of
// GameConstants::getUpdatesSniper / getUpdatesAssault: six stats, the cost, the level label).
struct RifleStatLabels {
    static constexpr std::size_t rowSize = 8;
    static constexpr std::size_t costAt = 6;
    static constexpr std::size_t levelAt = 7;

    // Scene-wired.
    engine::Ref<engine::Text> SniperPower;
    engine::Ref<engine::Text> SniperRecoilTimeText;
    engine::Ref<engine::Text> SniperStabilityText;
    engine::Ref<engine::Text> SniperMaxZoomText;
    engine::Ref<engine::Text> SniperReloadTimeText;
    engine::Ref<engine::Text> SniperCapacityText;
    engine::Ref<engine::Text> updateCostText;
    engine::Ref<engine::Text> LevelNumberText;

    // Entries 0 to 5; a row that is not a full row (no such rifle) blanks them.
    void showStats(const std::vector<std::string>& row) const;
    // Entry 6 to updateCostText and entry 7 to LevelNumberText.
    void showCostAndLevel(const std::vector<std::string>& row) const;
};

} // namespace vantrel
