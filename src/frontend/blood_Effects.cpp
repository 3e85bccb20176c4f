/*
 * Keeps a row of toggles in step with one stored number, the position of the chosen toggle.
 * Opening the panel reads it; a toggle change writes it.
 */
#include "frontend/blood_Effects.h"

#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

void blood_Effects::onEnable() {
    const int stored = engine::SettingsStore::active().getInt(PrefKeys::bloodColor);
    for (std::size_t i = 0; i < blood_color.size(); ++i) {
        if (blood_color[i]) {
            // Showing the panel writes nothing.
            blood_color[i]->setIsOnWithoutNotify(static_cast<int>(i) == stored);
        }
    }
}

// If no toggle is on, nothing is written and the earlier choice stays.
void blood_Effects::effectfUN(int /*ignored*/) {
    for (std::size_t i = 0; i < blood_color.size(); ++i) {
        if (blood_color[i] && blood_color[i]->isOn()) {
            engine::SettingsStore::active().setInt(PrefKeys::bloodColor, static_cast<int>(i));
        }
    }
}

} // namespace vantrel
