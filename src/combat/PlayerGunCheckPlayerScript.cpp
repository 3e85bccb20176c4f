/*
 * Reduces the rig's weapon models to the carried rifle and pistol, then gathers them with the
 * grenade thrower under one parent. Each move puts the weapon last among its siblings, so the
 * order of calls in onEnable() is the order of the finished set.
 */
#include "combat/PlayerGunCheckPlayerScript.h"

#include "combat/CarriedWeaponIndex.h"
#include "platform/core/Engine.h"

namespace vantrel {

void PlayerGunCheckPlayerScript::onEnable() {
    keepOne(AssaultGuns, CarriedWeaponIndex::assault(AssaultGuns.size(), "AssaultGuns"));
    keepOne(PistolGun, CarriedWeaponIndex::pistol(PistolGun.size(), "PistolGun"));
    if (Gernade) {
        moveUnderSpawn(*Gernade);
    }
}

void PlayerGunCheckPlayerScript::keepOne(const std::vector<engine::Ref<engine::GameObject>>& models, std::size_t kept) {
    for (std::size_t i = 0; i < models.size(); ++i) {
        engine::GameObject* model = models[i].get();
        if (model == nullptr) {
            // Empty slots are skipped but still counted, which keeps i equal to the shop's index.
            continue;
        }
        if (i == kept) {
            moveUnderSpawn(*model);
        } else {
            engine().destroy(*model);
        }
    }
}

void PlayerGunCheckPlayerScript::moveUnderSpawn(engine::GameObject& weapon) {
    weapon.setParent(playerGunSpawn.get());
    // Already under it, setParent leaves it in place; the set must still end in this order.
    weapon.setAsLastSibling();
}

} // namespace vantrel
