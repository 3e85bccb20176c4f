#pragma once

#include "frontend/CharacterSkins.h"
#include "frontend/SkinnedBodyMesh.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

namespace vantrel {

// Dresses a model of the player's character in the skin chosen in the skin shop, each time the
// model becomes active.
class Vantrel_characterSkinSelectedScript : public engine::Behaviour {
public:
    // Scene-wired.
    std::vector<CharacterSkins> CharacterSkinSetupObj;
    engine::Ref<SkinnedBodyMesh> CharacterMeshRenderer;

    void onEnable() override;
};

} // namespace vantrel
