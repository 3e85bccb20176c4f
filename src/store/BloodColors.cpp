/*
 * Turns the saved choice into a colour without clamping it, so a stored 4 or -1 reaches the caller
 * as nullopt.
 */
#include "store/BloodColors.h"

#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

std::optional<engine::Color> BloodColors::tint(int choice) {
    switch (choice) {
    case 0: return engine::Color::red();
    case 1: return engine::Color::blue();
    case 2: return engine::Color::green();
    // Yellow as 8-bit channels over 255: green is about 0.92, blue about 0.016.
    case 3: return engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    default: return std::nullopt;
    }
}

int BloodColors::stored() { return engine::SettingsStore::active().getInt(PrefKeys::bloodColor); }

} // namespace vantrel
