#pragma once

#include "scenes/SkinCatalog.h"

#include <string>

namespace engine {
class GameObject;
}

namespace vantrel {

// The player's character as a model: the catalogue's jointed figure under `parent`, its shapes
// grouped into the skins' material slots (SkinnedBodyMesh), standing in its idle clip.
class CharacterFigureBuilder {
public:
    static constexpr const char* idleClip = "idle";

    static engine::GameObject& build(engine::GameObject& parent, const SkinCatalog& skins, const std::string& name);
    // The same, dressed in the skin chosen in the shop each time it becomes active
    // (Vantrel_characterSkinSelectedScript): every model of the player outside the shop.
    static engine::GameObject& buildWorn(engine::GameObject& parent, const SkinCatalog& skins, const std::string& name);

    CharacterFigureBuilder() = delete;
};

} // namespace vantrel
