/*
 * Assembles the player object, its eye camera, its weapons and an optional separate kill camera,
 * sharing references through ChapterSceneParts. The eye is made first because the player's
 * components take the camera and its audio source from it. Damage handling and the armoury are
 * then attached to the same two objects. HUD labels, the weapon switch and the pointer lock come
 * from `parts`, so whatever the HUD supplies must be there before this runs.
 */
#include "scenes/builders/PlayerRigBuilder.h"

#include "combat/BulletFollowPresetnew.h"
#include "combat/FPInput.h"
#include "combat/FPPlayerDamageHandler.h"
#include "combat/FPWeaponHandler.h"
#include "combat/HideMouse.h"
#include "combat/NewCameraEffectScript.h"
#include "combat/PlayerComponentHandlerScript.h"
#include "combat/TintedCrosshair.h"
#include "combat/TriggerBot.h"
#include "combat/cursorhandlerScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/bullettime/ActionCamera.h"
#include "platform/kits/camerafilter/ColorFilter.h"
#include "platform/kits/fps/FpCamera.h"
#include "platform/kits/fps/FpController.h"
#include "platform/kits/fps/InteractManager.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "scenes/builders/WeaponRigBuilder.h"

namespace vantrel {

namespace {
using engine::GameObject;
using engine::Vec3;

// Geometry nearer to the camera than this is cut away. Weapon models hang close under the eye, so
// a larger value could slice into them.
constexpr float nearClip = 0.05f;
// Crouched height as a share of standing height: a height of 2 gives 1.1.
constexpr float crouchShare = 0.55f;
const engine::Color hitFlashColor{1, 0, 0, 1};
// A red flash at full strength leaves only the red of the picture; this keeps 65% of the rest.
constexpr float hitFlashStrength = 0.35f;
} // namespace

// The calls depend on each other's results: the templates are passed to buildArmoury, and buildEye
// sets parts.playerCamera, which addPlayerComponents dereferences.
void PlayerRigBuilder::build(engine::Scene& scene, const ChapterContent& content, const WeaponModels& weapons,
                             ChapterSceneParts& parts) {
    const WeaponRigBuilder::Templates templates = WeaponRigBuilder::buildTemplates(scene, content.weapons);
    GameObject& player = scene.createObject("Player");
    player.setTag(playerTag);
    // The level switches it on where it spawns.
    player.setActive(false);
    parts.player = &player;
    GameObject& eye = buildEye(player, content.player, parts);
    addPlayerComponents(player, content.player, parts);
    wireDamage(player, eye, content.player, parts);
    WeaponRigBuilder::buildArmoury(player, eye, content.weapons, weapons, templates, parts);
    // The weapon switch is optional; when there is one, it learns its player here because the
    // player did not exist earlier.
    if (parts.weaponSwitch) {
        parts.weaponSwitch->player = &player;
    }
    buildKillCamera(scene, content.killCamera);
}

// Publishes the camera in parts.playerCamera before returning. The audio source added here is the
// one the orb pickup later looks up, so it must stay on this object.
GameObject& PlayerRigBuilder::buildEye(GameObject& player, const ChapterContent::Player& p, ChapterSceneParts& parts) {
    GameObject& eye = player.scene().createObject("PlayerCamera", &player);
    eye.transform().setLocalPosition({0, p.eyeHeight, 0});
    eye.setTag(cameraTag);
    auto& camera = eye.addComponent<engine::Camera>();
    camera.nearClip = nearClip;
    parts.playerCamera = &camera;
    eye.addComponent<engine::fps::FpCamera>();
    eye.addComponent<engine::AudioSource>();
    eye.addComponent<TriggerBot>();
    return eye;
}

void PlayerRigBuilder::addPlayerComponents(GameObject& player, const ChapterContent::Player& p, ChapterSceneParts& parts) {
    auto& events = player.addComponent<engine::fps::PlayerEventHandler>();
    // Current and maximum health start equal, and wireDamage gives the damage handler the same
    // figure. Change the starting health in the content, so that both copies agree.
    events.health = p.health;
    events.maxHealth = p.health;
    auto& inventory = player.addComponent<engine::fps::Inventory>();
    inventory.unitBanks.push_back({parts.bulletUnit, p.spareRounds, -1});
    inventory.unitBanks.push_back({parts.grenadeUnit, p.grenades, -1});
    player.addComponent<FPInput>();
    // FPInput selects the pistol half a second after play begins.
    auto& weapons = player.addComponent<FPWeaponHandler>();
    // Weapons are parented to the eye, so they turn with the view.
    weapons.weaponParent = &parts.playerCamera->gameObject();
    // The centre is raised by half the height so that the body stands on the player's origin: a
    // height of 2 puts it at y = 1. The pickup sphere below uses the same centre.
    player.addComponent<engine::CharacterController>(p.height, p.radius, Vec3{0, p.height / 2, 0});
    auto& controller = player.addComponent<engine::fps::FpController>();
    controller.walkSpeed = p.walkSpeed;
    controller.runSpeed = p.runSpeed;
    controller.jumpSpeed = p.jumpSpeed;
    controller.crouchHeight = p.height * crouchShare;

    // Play begins with these off; the level switches them on.
    player.addComponent<TintedCrosshair>().setEnabled(false);
    player.addComponent<cursorhandlerScript>().originofraycast = &parts.playerCamera->gameObject();
    player.addComponent<engine::fps::InteractManager>().setEnabled(false);
    auto& ammo = player.addComponent<PlayerBulletAddScript>();
    // Taken as it is now; a label put into `parts` later would not reach this script.
    ammo.AmmoAmountText = parts.ammoLabel;
    ammo.setEnabled(false);

    // The pickup volume next to the pickup, so its trigger entries reach it.
    player.addComponent<engine::SphereCollider>(p.orbPickupRadius, Vec3{0, p.height / 2, 0}).setTrigger(true);
    auto& orbs = player.addComponent<PlayerComponentHandlerScript>();
    orbs.ColleckSound = engine::ClipSynth::ding();
    orbs.ASSSS = parts.playerCamera->gameObject().getComponent<engine::AudioSource>();

    auto& pointer = player.addComponent<HideMouse>();
    // A scene may have no pointer lock, in which case the HideMouse component is still added but
    // nothing is linked to it.
    if (parts.pointerLock) {
        parts.pointerLock->pointer = &pointer;
    }
}

// The flash filter sits on the eye because it colours that camera's picture, while the damage
// handler sits on the player and holds a pointer to the filter. The filter starts disabled, so the
// view is untinted at first.
void PlayerRigBuilder::wireDamage(GameObject& player, GameObject& eye, const ChapterContent::Player& p,
                                  const ChapterSceneParts& parts) {
    auto& flash = eye.addComponent<engine::ColorFilter>();
    flash.tint = hitFlashColor;
    flash.strength = hitFlashStrength;
    flash.setEnabled(false);
    auto& damage = player.addComponent<FPPlayerDamageHandler>();
    damage.MaxHealth = p.health;
    damage.CurrentHealth = p.health;
    damage.GLMS = parts.manager;
    damage.effects = &flash;
    damage.txt = parts.healthLabel;
    // The label may be absent. When present it shows the full starting health at once, formatted
    // by the damage handler's own function so that the text matches its format.
    if (parts.healthLabel) {
        parts.healthLabel->text = FPPlayerDamageHandler::healthText(p.health);
    }
}

// None creates no object at all. Follow selects BulletFollowPresetnew, and any other value falls
// through to NewCameraEffectScript, so a new enum value needs its own branch here.
void PlayerRigBuilder::buildKillCamera(engine::Scene& scene, ChapterContent::KillCamera preset) {
    if (preset == ChapterContent::KillCamera::None) {
        return;
    }
    GameObject& object = scene.createObject("KillCamera");
    object.addComponent<engine::Camera>().nearClip = nearClip;
    auto& camera = object.addComponent<engine::bullettime::ActionCamera>();
    engine::bullettime::CameraPreset* chosen = nullptr;
    if (preset == ChapterContent::KillCamera::Follow) {
        chosen = &object.addComponent<BulletFollowPresetnew>();
    } else {
        chosen = &object.addComponent<NewCameraEffectScript>();
    }
    // The link runs both ways: the preset needs the camera it drives, and the camera needs the
    // preset in its list.
    chosen->camera = &camera;
    camera.presets.emplace_back(chosen);
}

} // namespace vantrel
