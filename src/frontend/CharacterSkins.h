#pragma once

#include "platform/core/Color.h"

#include <vector>

namespace vantrel {

// One skin of the player's character: a material per material slot of the body, in the slots'
// order (SkinnedBodyMesh::slots).
struct CharacterSkins {
    std::vector<engine::Color> CharacterMaterials;
};

} // namespace vantrel
