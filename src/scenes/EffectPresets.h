#pragma once

#include "platform/render/ParticleSettings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class ContentReader;
}

namespace vantrel {

// The particle effects of the game by name (effects.json): how each one is emitted, moves and
// looks. Every name in `required` must be there, so a missing effect stops the game at start
// rather than when a gun first fires; more may be added for scenes that want them.
class EffectPresets {
public:
    static constexpr const char* fileName = "effects.json";
    static constexpr std::string_view required[] = {"blood", "sparks", "muzzleSmoke", "explosion", "rain", "snow", "dust"};

    // Throw engine::ContentError naming the file, the field and the value of the first bad one.
    static EffectPresets load(const std::filesystem::path& path);
    static EffectPresets parse(std::string_view text, const std::string& fileName);

    // Null when there is no effect of that name.
    const engine::ParticleSettings* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    static engine::ParticleSettings preset(const engine::ContentReader& r);

    std::vector<std::pair<std::string, engine::ParticleSettings>> presets_;
};

} // namespace vantrel
