#pragma once

#include "scenes/WeaponModels.h"

#include <string>

namespace engine {
class GameObject;
}

namespace vantrel {

// Makes a weapon's model from its parts: an object under `parent` with one child per part, each
// a coloured primitive at its place. The player's rig holds these in hand; a shop can show one.
class WeaponModelBuilder {
public:
    static engine::GameObject& build(engine::GameObject& parent, const WeaponModels::Model& model,
                                     const std::string& name = "Model");
    // The brief bright flash at the model's muzzle, with its light, switched off until a round is fired.
    static engine::GameObject& buildFlash(engine::GameObject& model, const WeaponModels::Model& look,
                                          const WeaponModels::Motion& motion);

    WeaponModelBuilder() = delete;
};

} // namespace vantrel
