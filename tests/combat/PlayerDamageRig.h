#pragma once

#include "combat/FPPlayerDamageHandler.h"
#include "missions/ForestLevelManagerScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/kits/fps/DamageInfo.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "store/StoreFixture.h"

#include <optional>
#include <vector>

namespace vantrel::testing {

// Hears what the player's event handler says to the view and the HUD.
class PlayerSignalProbe : public engine::Behaviour {
public:
    std::vector<float> impacts;
    std::vector<std::optional<engine::fps::DamageInfo>> flashes;

    void listenTo(engine::fps::PlayerEventHandler& events);
};

// The player of a chapter scene, as far as its damage handler sees it:
//   Player     event handler, character controller, damage handler, probe
//     Eye      camera, FpCamera, the hit-flash filter (off, tinted grey in the scene)
//     Head     hit box
//     Arm      hit box, its collider switched off
//   Hud/Health the read-out
//   LevelManager with its fail panel, wired as GLMS
class PlayerDamageRig : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr engine::Color sceneTint{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Engine engine{0x5eed};
    engine::PhysicsWorld world{engine};
    engine::GameObject& player = engine.createObject("Player");
    engine::fps::PlayerEventHandler& events = player.addComponent<engine::fps::PlayerEventHandler>();
    engine::CharacterController& controller = player.addComponent<engine::CharacterController>();
    engine::GameObject& eye = makeEye();
    engine::fps::FpCamera& view = eye.addComponent<engine::fps::FpCamera>();
    engine::ColorFilter& filter = makeFilter(eye);
    engine::BoxCollider& head = hitBox("Head", true);
    engine::BoxCollider& arm = hitBox("Arm", false);
    engine::Text& readOut = engine.createObject("Health", &engine.createObject("Hud")).addComponent<engine::Text>();
    engine::GameObject& managerObject = engine.createObject("LevelManager");
    ForestLevelManagerScript& manager = managerObject.addComponent<ForestLevelManagerScript>();
    engine::GameObject& failPanel = makeFailPanel();
    FPPlayerDamageHandler& handler = makeHandler();
    PlayerSignalProbe& probe = makeProbe();

    void SetUp() override;
    void TearDown() override;

    void runFrames(int frames);
    // Whether the manager has been told of the player's death since the last rearm().
    bool killReported() const;
    // Lets the manager act on the next kill notification again.
    void rearm();
    engine::fps::DamageInfo hitFrom(engine::GameObject* source, float amount) const;
    // A hit box under the player, its collider on or off.
    engine::BoxCollider& hitBox(const char* name, bool enabled);

private:
    engine::GameObject& makeEye();
    engine::ColorFilter& makeFilter(engine::GameObject& on);
    engine::GameObject& makeFailPanel();
    FPPlayerDamageHandler& makeHandler();
    PlayerSignalProbe& makeProbe();
};

} // namespace vantrel::testing
