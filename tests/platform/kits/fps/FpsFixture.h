#pragma once

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/kits/fps/PlayerInput.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponHandler.h"
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace fpstest {

// Input a test steers by hand: a fixed look vector, and no mapping of controls of its own.
class ScriptedInput : public engine::fps::PlayerInput {
public:
    engine::Vec2 look;
    engine::Vec2 rawLookVector() override { return look; }

protected:
    void updateInput() override {}
};

// An engine with a physics world and a player rig built the way a scene builds one:
//   Player (event handler, inventory, weapon handler, input)
//     Eye (camera, FpCamera), 1.6 m up
//       Weapons (the weapon parent; weapons added by weapon())
class FpsTest : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    engine::Engine engine;
    engine::PhysicsWorld world{engine};
    engine::GameObject& player = engine.createObject("Player");
    engine::fps::PlayerEventHandler& events = player.addComponent<engine::fps::PlayerEventHandler>();
    engine::fps::Inventory& inventory = player.addComponent<engine::fps::Inventory>();
    ScriptedInput& input = player.addComponent<ScriptedInput>();
    engine::GameObject& eye = makeEye();
    engine::fps::FpCamera& camera = eye.addComponent<engine::fps::FpCamera>();
    engine::GameObject& weaponParent = engine.createObject("Weapons", &eye);
    engine::fps::WeaponHandler& handler = player.addComponent<engine::fps::WeaponHandler>();

    // A weapon under the weapon parent, in the next slot; its rounds are of `ammo`.
    template <class W = engine::fps::Weapon>
    W& weapon(const std::string& name, const engine::fps::UnitType& ammo = nullptr) {
        engine::GameObject& o = engine.createObject(name, &weaponParent);
        W& w = o.addComponent<W>();
        if (ammo) {
            w.ammoType = ammo;
        }
        return w;
    }
    // A switched-off template for the rounds of `w`.
    engine::GameObject& projectileFor(engine::fps::Weapon& w, const std::string& name = "Round");
    // Switched-on roots of that name: the released copies, not their switched-off template.
    int countRoots(const std::string& name);

    void runFrames(int frames);
    engine::GameObject& makeEye();
    void run(float seconds) { runFrames(static_cast<int>(seconds / frame + 0.5f)); }
};

} // namespace fpstest
