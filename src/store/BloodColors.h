#pragma once

#include "platform/core/Color.h"

#include <optional>

namespace vantrel {

// The blood colour options of the settings ("blood_color"), as the hit flash of the missions
// shows them and the settings panel's swatches show them.
class BloodColors {
public:
    static constexpr int count = 4;

    // Option 0 red, 1 blue, 2 green, 3 yellow; none for any other value, which leaves the flash
    // the tint it was given in the scene.
    static std::optional<engine::Color> tint(int choice);
    // The stored choice (0, red, for a player who never chose).
    static int stored();

    BloodColors() = delete;
};

} // namespace vantrel
