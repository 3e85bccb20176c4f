#pragma once

namespace vantrel {

// The look speed the settings' sensitivity slider ("sensor") chooses for the missions: mouse,
// finger and stick all turn the view through it. The slider runs from `lowest` to `highest`; 0,
// what every player who never moved it has stored, is the game's own speed, and each end is
// `range` times slower or faster, evenly in between (a step left undoes a step right).
class LookSensitivity {
public:
    static constexpr float lowest = -1.0f;
    static constexpr float highest = 1.0f;
    static constexpr float range = 4.0f;

    // The stored slider value; 0 when the stored float is infinite (a hand-edited store), so the
    // slider and the view agree on the game's own speed.
    static float stored();
    // What the look is multiplied by: range ^ stored value, the value held within the slider's
    // ends.
    static float factor();
    static float factorFor(float sliderValue);

    LookSensitivity() = delete;
};

} // namespace vantrel
