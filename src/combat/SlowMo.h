#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Slows the game to a tenth for 4 s of game time from its object's first frame.
class SlowMo : public engine::Behaviour {
public:
    static constexpr float slowScale = 0.1f;
    static constexpr float slowSeconds = 4;

    void onStart() override;

private:
    engine::Routine slowDown();
};

} // namespace vantrel
