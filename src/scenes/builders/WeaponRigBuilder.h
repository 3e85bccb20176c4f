#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/builders/ChapterSceneParts.h"
#include "scenes/WeaponModels.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

// The player's weapons: every pistol and rifle the shop can hand out (the weapon-set script keeps
// the carried two and destroys the rest when the player becomes active), the grenade thrower,
// and the templates they fire: the bullet with the game's hit handling (blood, bullet holes) and
// the grenade with its explosion. Each is held as its model from weapons.json, with its kick,
// reload motion and muzzle flash.
class WeaponRigBuilder {
public:
    struct Templates {
        engine::Ref<engine::GameObject> bullet;
        engine::Ref<engine::GameObject> grenade;
    };

    static Templates buildTemplates(engine::Scene& scene, const ChapterContent::Weapons& weapons);
    // The models go into a holder on `player` that coincides with `eye` (the weapon parent), so
    // each keeps its placement when it is moved under the eye.
    static void buildArmoury(engine::GameObject& player, engine::GameObject& eye, const ChapterContent::Weapons& weapons,
                             const WeaponModels& looks, const Templates& templates, const ChapterSceneParts& parts);

    WeaponRigBuilder() = delete;

private:
    static engine::Ref<engine::GameObject> buildBullet(engine::Scene& scene, const ChapterContent::Bullet& b);
    static engine::Ref<engine::GameObject> buildGrenade(engine::Scene& scene, const ChapterContent::Grenade& g);
    struct Firearm {
        const ChapterContent::Weapon& numbers;
        const WeaponModels::Model& look;
        bool rifle;
    };
    static engine::GameObject& firearm(engine::GameObject& holder, const std::string& name, const Firearm& f,
                                       const WeaponModels::Motion& motion, const Templates& templates,
                                       const ChapterSceneParts& parts);
};

} // namespace vantrel
