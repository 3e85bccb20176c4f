#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"

#include <memory>

namespace engine {

class AnimationClipLibrary;

// Reads one state machine of a character file:
//   { "triggers": [names], "bools": [names], "start": state,
//     "states": { name: { "clip": clip, "speed": 1 } },
//     "transitions": [ { "from": state or "any", "to": state, "when": ["trigger", "bool", "!bool"],
//                        "afterEnd": false, "fade": 0.3 } ] }
class AnimatorControllerReader {
public:
    static AnimatorController read(const ContentReader& r, std::shared_ptr<const AnimationClipLibrary> clips);

    AnimatorControllerReader() = delete;

private:
    static void parameters(const ContentReader& names, AnimatorController& out, bool triggers);
    static void transition(const ContentReader& r, AnimatorController& out);
    static std::string stateName(const ContentReader& r, const AnimatorController& machine, bool anyAllowed);
};

} // namespace engine
