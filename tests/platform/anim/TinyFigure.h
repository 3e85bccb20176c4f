#pragma once

#include "platform/anim/AnimationClipLibrary.h"
#include "platform/anim/FigureDefinition.h"

#include <memory>

namespace engine::testing {

// A figure small enough to reason about: hips, an arm with a hand and a head, and a library
// moving them: "swing" (a 1 s loop turning the arm to 80 degrees and back, events at its start,
// a quarter and its end), "reach" (a 0.5 s one-shot moving the arm 2 m forward, "Reached" at
// its end), "nod" (the head at 20 degrees, looping).
FigureDefinition tinyFigure();
std::shared_ptr<const AnimationClipLibrary> tinyClips();

} // namespace engine::testing
