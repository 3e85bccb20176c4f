#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace vantrel {

// Builds the player's weapon set from the rig when the player becomes active: of all the pistol
// and rifle models only the ones bought in the shop stay, moved under the weapon parent after
// whatever it already holds, as rifle, pistol, grenade thrower; the other models are destroyed.
class PlayerGunCheckPlayerScript : public engine::Behaviour {
public:
    // Scene-wired; index = the shop's index.
    std::vector<engine::Ref<engine::GameObject>> PistolGun;
    std::vector<engine::Ref<engine::GameObject>> AssaultGuns;
    engine::Ref<engine::GameObject> Gernade;
    engine::Ref<engine::GameObject> playerGunSpawn;

    void onEnable() override;

private:
    void keepOne(const std::vector<engine::Ref<engine::GameObject>>& models, std::size_t kept);
    void moveUnderSpawn(engine::GameObject& weapon);
};

} // namespace vantrel
