#include "scenes/builders/WeaponRigBuilder.h"

#include "combat/FPInput.h"
#include "combat/PlayerBulletHitHandler.h"
#include "combat/PlayerGrenade.h"
#include "combat/PlayerGunCheckPlayerScript.h"
#include "combat/gernade.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/bullettime/Bullet.h"
#include "platform/kits/fps/GrenadeThrower.h"
#include "platform/kits/fps/Weapon.h"
#include "platform/kits/fps/WeaponMotion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Billboard.h"
#include "platform/render/Decal.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/runtime/EffectLifetime.h"
#include "scenes/builders/WeaponModelBuilder.h"
#include "store/ChapterWeaponTable.h"

#include <string>

namespace vantrel {

namespace {
using engine::GameObject;
using engine::Vec3;

constexpr float impactLifetime = 0.4f;
constexpr float recoilYawShare = 0.3f;
constexpr float grenadeMass = 1.0f;
// The grenade script scales its object by 5 in this chapter once it flies; the model is sized
// for that. The collider joins the world at the template's scale (1) and keeps its size.
constexpr float grenadeModelScale = 0.12f / 5.0f;
constexpr float grenadeRadius = 0.06f;
constexpr float explosionSeconds = 0.8f;
const engine::Color tracerColor{1.0f, 0.85f, 0.45f, 1};
const engine::Color impactColor{0.75f, 0.72f, 0.68f, 0.8f};
const engine::Color bloodColor{0.6f, 0.05f, 0.04f, 0.9f};
const engine::Color grenadeColor{0.22f, 0.28f, 0.18f, 1};
const engine::Color explosionColor{1.0f, 0.6f, 0.2f, 0.85f};
// Where the models sit before the rifle placement of FPInput moves the first of them.
const Vec3 pistolPlace{0.18f, -0.17f, 0.45f};
const Vec3 rifleModelOffset{0.32f, -0.3f, 0.25f};
const Vec3 throwerPlace{0.2f, -0.22f, 0.45f};

GameObject& child(GameObject& parent, const std::string& name, Vec3 localPosition) {
    GameObject& object = parent.scene().createObject(name, &parent);
    object.transform().setLocalPosition(localPosition);
    return object;
}

engine::MeshRenderer& mesh(GameObject& object, engine::MeshKind kind, engine::Color color, Vec3 scale) {
    object.transform().setLocalScale(scale);
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.mesh = kind;
    renderer.color = color;
    return renderer;
}

// What the player holds has no body under it to cast a shadow with, and following the view it
// would have the sun's shadow map drawn again at every turn of the head.
// A weapon in hand casts no shadow: it would darken the floor in front of the player.
void heldOnly(GameObject& model) {
    for (engine::MeshRenderer* part : model.getComponentsInChildren<engine::MeshRenderer>(true)) {
        part->castShadows = false;
    }
}

GameObject& effect(engine::Scene& scene, const std::string& name, engine::Color color, float size) {
    GameObject& object = scene.createObject(name);
    auto& quad = object.addComponent<engine::Billboard>();
    quad.color = color;
    quad.size = {size, size};
    quad.shape = engine::SpriteShape::Soft;
    object.setActive(false);
    return object;
}
} // namespace

WeaponRigBuilder::Templates WeaponRigBuilder::buildTemplates(engine::Scene& scene, const ChapterContent::Weapons& weapons) {
    return {buildBullet(scene, weapons.bullet), buildGrenade(scene, weapons.grenade)};
}

engine::Ref<GameObject> WeaponRigBuilder::buildBullet(engine::Scene& scene, const ChapterContent::Bullet& b) {
    GameObject& impact = effect(scene, "BulletImpact", impactColor, 0.18f);
    GameObject& blood = effect(scene, "BloodParticles", bloodColor, 0.6f);
    GameObject& hole = scene.createObject("BulletHole");
    // The hit handler scales holes by 0.1 in this chapter.
    auto& mark = hole.addComponent<engine::Decal>();
    mark.size = {1.2f, 1.2f};
    // Gone with the hole's lifetime (PlayerBulletHitHandler::holeLifetime): seen, then fading.
    mark.fadeAfter = 0.5f;
    mark.fadeSeconds = 1.5f;
    hole.setActive(false);

    GameObject& object = scene.createObject("PlayerBullet");
    auto& bullet = object.addComponent<engine::bullettime::Bullet>();
    bullet.speed = b.speed;
    bullet.lifetime = b.lifetime;
    bullet.penetration = b.penetration;
    bullet.hitForce = b.hitForce;
    bullet.lookAheadDistance = b.lookAheadDistance;
    bullet.targetDetectDistance = b.targetDetectDistance;
    bullet.impactEffect = &impact;
    bullet.impactEffectLifetime = impactLifetime;
    auto& hits = object.addComponent<PlayerBulletHitHandler>();
    hits.BloodParticles = &blood;
    hits.bullet_hole = &hole;
    auto& tracer = object.addComponent<engine::Billboard>();
    tracer.color = tracerColor;
    tracer.size = {0.05f, 0.05f};
    object.setActive(false);
    return &object;
}

engine::Ref<GameObject> WeaponRigBuilder::buildGrenade(engine::Scene& scene, const ChapterContent::Grenade& g) {
    GameObject& explosion = effect(scene, "GrenadeExplosion", explosionColor, 4.0f);
    explosion.addComponent<EffectLifetime>().seconds = explosionSeconds;

    GameObject& object = scene.createObject("PlayerGrenade");
    // Body and collider before the grenade script, so the body is in the world for the throw.
    object.addComponent<engine::Rigidbody>(grenadeMass);
    object.addComponent<engine::SphereCollider>(grenadeRadius);
    auto& grenade = object.addComponent<PlayerGrenade>();
    grenade.LifeTime = g.lifetime;
    grenade.RigidbodyForce = g.throwForce;
    grenade.ObjectSpawn = &explosion;
    object.addComponent<gernade>();
    mesh(child(object, "Model", {0, 0, 0}), engine::MeshKind::Sphere, grenadeColor, Vec3::one() * grenadeModelScale);
    object.setActive(false);
    return &object;
}

void WeaponRigBuilder::buildArmoury(GameObject& player, GameObject& eye, const ChapterContent::Weapons& weapons,
                                    const WeaponModels& looks, const Templates& templates,
                                    const ChapterSceneParts& parts) {
    GameObject& holder = child(player, "Armoury", eye.transform().localPosition());
    auto& set = player.addComponent<PlayerGunCheckPlayerScript>();
    set.playerGunSpawn = &eye;
    // Slots follow the names: pistol 1, rifle 2, grenades 3.
    for (std::size_t i = 0; i < weapons.pistols.size(); ++i) {
        const std::string name(ChapterWeaponTable::pistol(static_cast<int>(i), 0)->name);
        set.PistolGun.emplace_back(&firearm(holder, "1 Pistol " + name, {weapons.pistols[i], looks.pistols[i], false},
                                            looks.motion, templates, parts));
    }
    for (std::size_t i = 0; i < weapons.rifles.size(); ++i) {
        const std::string name(ChapterWeaponTable::assault(static_cast<int>(i), 0)->name);
        set.AssaultGuns.emplace_back(&firearm(holder, "2 Rifle " + name, {weapons.rifles[i], looks.rifles[i], true},
                                              looks.motion, templates, parts));
    }
    GameObject& throwerObject = child(holder, "3 Grenades", throwerPlace);
    auto& thrower = throwerObject.addComponent<engine::fps::GrenadeThrower>();
    thrower.projectile = templates.grenade;
    thrower.audio = eye.getComponent<engine::AudioSource>();
    heldOnly(WeaponModelBuilder::build(throwerObject, looks.grenade));
    throwerObject.setActive(false);
    set.Gernade = &throwerObject;
}

GameObject& WeaponRigBuilder::firearm(GameObject& holder, const std::string& name, const Firearm& f,
                                      const WeaponModels::Motion& motion, const Templates& templates,
                                      const ChapterSceneParts& parts) {
    const ChapterContent::Weapon& w = f.numbers;
    GameObject& object = child(holder, name, f.rifle ? FPInput::riflePlacement : pistolPlace);
    auto& weapon = object.addComponent<engine::fps::Weapon>();
    weapon.fireRate = w.fireRate;
    weapon.automatic = w.automatic;
    weapon.magazineSize = w.magazine;
    weapon.loadedRounds = w.magazine;
    weapon.ammoType = parts.bulletUnit;
    weapon.reloadTime = w.reloadSeconds;
    weapon.recoilPitch = w.recoil;
    weapon.recoilYaw = w.recoil * recoilYawShare;
    weapon.spread = w.spread;
    weapon.projectile = templates.bullet;
    weapon.audio = parts.playerCamera->gameObject().getComponent<engine::AudioSource>();
    // Synthesised once; every weapon of every load shares them.
    weapon.fireSound = engine::ClipLibrary::find(f.rifle ? "rifle shot" : "pistol shot");
    weapon.reloadSound = engine::ClipLibrary::find("click");

    const Vec3 offset = f.rifle ? rifleModelOffset : Vec3::zero();
    GameObject& model = WeaponModelBuilder::build(object, f.look);
    heldOnly(model);
    model.transform().setLocalPosition(offset);
    // Rounds leave from a point that stays put; the flash rides on the kicking model.
    weapon.muzzle = &child(object, "Muzzle", offset + f.look.muzzle);
    auto& moves = object.addComponent<engine::fps::WeaponMotion>();
    moves.model = &model;
    moves.flash = &WeaponModelBuilder::buildFlash(model, f.look, motion);
    moves.kickBack = motion.kickBack;
    moves.kickUp = motion.kickUp;
    moves.recoverSeconds = motion.recoverSeconds;
    moves.reloadDrop = motion.reloadDrop;
    moves.reloadTilt = motion.reloadTilt;
    moves.flashSeconds = motion.flashSeconds;
    // The weapon handler switches on only the one in hand.
    object.setActive(false);
    return object;
}

} // namespace vantrel
