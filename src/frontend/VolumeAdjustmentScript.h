#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Starts the menu music at start, unless the player switched music off.
class VolumeAdjustmentScript : public engine::Behaviour {
public:
    void onStart() override;
};

} // namespace vantrel
