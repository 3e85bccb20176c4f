#pragma once

#include "platform/audio/AudioClip.h"

namespace engine {

// Footsteps and bullet impacts. Footsteps come in `footstepVariants` takes of the same step (a
// little different in pitch, weight and timing), so a walk never ticks like a clock. Same
// conventions as ClipSynth.
class FoleySynth {
public:
    static constexpr int footstepVariants = 4;

    // `variant` is taken modulo footstepVariants.
    static ClipRef footstep(int variant, float seconds = 0.2f);
    static ClipRef impactFlesh(float seconds = 0.3f);
    static ClipRef impactStone(float seconds = 0.3f);
    static ClipRef impactMetal(float seconds = 0.45f);
};

} // namespace engine
