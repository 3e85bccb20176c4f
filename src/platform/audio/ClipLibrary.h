#pragma once

#include "platform/audio/AudioClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every synthesised clip by its name ("rifle shot", "footstep 2", "enemy death 1"; the full list
// is names()), so scenes and content can ask for a sound without knowing which synthesiser makes
// it. A clip is made at its default length on first request and shared after, so each is
// synthesised once per process.
class ClipLibrary {
public:
    static const std::vector<std::string>& names();
    // nullptr, with a warning naming it, for a name the library does not have.
    static ClipRef find(std::string_view name);
    // A fresh copy, not shared; nullptr for an unknown name.
    static ClipRef make(std::string_view name);
};

} // namespace engine
