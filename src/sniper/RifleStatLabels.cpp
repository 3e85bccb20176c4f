/*
 * Copies a rifle's stat row into its wired labels, entry by entry, skipping labels that are not
 * wired.
 */
#include "sniper/RifleStatLabels.h"

#include <array>

namespace vantrel {

namespace {

void write(const engine::Ref<engine::Text>& label, const std::vector<std::string>& row, std::size_t at) {
    if (label) {
        // The size test comes before the index, so an empty row clears the label rather than
        // reading past its end.
        label->setText(row.size() == RifleStatLabels::rowSize ? row[at] : std::string());
    }
}

} // namespace

void RifleStatLabels::showStats(const std::vector<std::string>& row) const {
    // Array order is row order: SniperMaxZoomText at position 3 takes row[3].
    const std::array labels{&SniperPower,          &SniperRecoilTimeText, &SniperStabilityText,
                            &SniperMaxZoomText,    &SniperReloadTimeText, &SniperCapacityText};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        write(*labels[i], row, i);
    }
}

void RifleStatLabels::showCostAndLevel(const std::vector<std::string>& row) const {
    write(updateCostText, row, costAt);
    write(LevelNumberText, row, levelAt);
}

} // namespace vantrel
