#pragma once

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimationClipLibrary.h"
#include "platform/anim/FigureDefinition.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Everything one content file says about a kind of character: how its figure is built, the
// clips it plays and the state machines that drive them. Clips and machines are shared, read
// only, by every character made from it.
struct CharacterAsset {
    std::string file;
    FigureDefinition figure;
    std::shared_ptr<const AnimationClipLibrary> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> machines;

    // nullptr when the file has no machine of that name.
    std::shared_ptr<const AnimatorController> machine(std::string_view name) const {
        const auto found = machines.find(name);
        return found != machines.end() ? found->second : nullptr;
    }
};

} // namespace engine
