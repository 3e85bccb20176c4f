#include "scenes/builders/EnemyTemplateBuilder.h"

#include "missions/EnemyBodyPart.h"
#include "missions/EnemyCanvasControllerScript.h"
#include "missions/EnemyHealth.h"
#include "missions/EnemyHealthAnalyzerScript.h"
#include "missions/enemyNaviagtorScript.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/FoleySynth.h"
#include "platform/audio/VoiceSynth.h"
#include "platform/anim/CharacterAsset.h"
#include "platform/anim/FigureBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/ai/Motor.h"
#include "platform/kits/ai/MotorAnimation.h"
#include "platform/kits/ai/MotorSounds.h"
#include "platform/kits/ai/Waypoints.h"
#include "platform/kits/bullettime/HitTarget.h"
#include "platform/kits/bullettime/SurfaceSound.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Billboard.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

namespace {
using engine::GameObject;
using engine::Vec3;

// The hit shapes: a capsule from the feet to the shoulders and a head above it. The body's own
// capsule lies wholly inside the hit capsule, so a ray always meets a hit shape first.
const Vec3 bodyScale{0.7f, 0.775f, 0.7f};
const Vec3 bodyCentre{0, 0.775f, 0};
constexpr float headSize = 0.4f;
const Vec3 headCentre{0, 1.72f, 0};
const Vec3 markerAnchor{0, 1.95f, 0};
constexpr float innerRadius = 0.22f;
constexpr float innerHeight = 1.2f;
const Vec3 innerCentre{0, 0.62f, 0};

const engine::Color orbColor{0.3f, 0.85f, 1.0f, 1};
const engine::Color orbGlowColor{0.3f, 0.8f, 1.0f, 0.55f};
constexpr float orbGlowSize = 3.2f;  // across, in orb sizes
const engine::Color barColor{0.85f, 0.15f, 0.12f, 1};
constexpr float orbSize = 0.35f;

// An invisible shape of the enemy: the figure is what shows.
GameObject& hitShape(GameObject& parent, const std::string& name, Vec3 centre, Vec3 scale) {
    GameObject& object = parent.scene().createObject(name, &parent);
    object.transform().setLocalPosition(centre);
    object.transform().setLocalScale(scale);
    return object;
}

void hitPart(GameObject& object, bool bodyShot, float damageScale) {
    object.setTag(EnemyTemplateBuilder::enemyTag);
    auto& receiver = object.addComponent<EnemyBodyPart>();
    receiver.BodyShot = bodyShot;
    receiver.head = !bodyShot;
    receiver.damageScale = damageScale;
}
} // namespace

GameObject& EnemyTemplateBuilder::build(engine::Scene& scene, const ChapterContent::EnemyTemplate& content,
                                        const engine::CharacterAsset& soldier) {
    GameObject& enemy = scene.createObject("Enemy " + content.name);
    enemy.setTag(enemyTag);
    addBody(enemy, content);
    addFigure(enemy, content, soldier);
    addMind(enemy, content);
    addVoice(enemy);
    addCanvas(enemy);
    addOrb(enemy);
    enemy.setActive(false);
    return enemy;
}

void EnemyTemplateBuilder::addBody(GameObject& enemy, const ChapterContent::EnemyTemplate& content) {
    // Dynamic, so grenades push it and automatic fire sees a target; upright whatever hits it.
    auto& body = enemy.addComponent<engine::Rigidbody>(content.mass);
    body.setFreezeRotation(true);
    enemy.addComponent<engine::CapsuleCollider>(innerRadius, innerHeight, innerCentre);

    GameObject& torso = hitShape(enemy, "Body", bodyCentre, bodyScale);
    torso.addComponent<engine::CapsuleCollider>();
    hitPart(torso, true, content.bodyDamageScale);
    GameObject& head = hitShape(enemy, "Head", headCentre, Vec3::one() * headSize);
    head.addComponent<engine::SphereCollider>();
    hitPart(head, false, content.headDamageScale);
}

void EnemyTemplateBuilder::addFigure(GameObject& enemy, const ChapterContent::EnemyTemplate& content,
                                     const engine::CharacterAsset& soldier) {
    // Each template wears its own uniform colour.
    engine::FigureDefinition look = soldier.figure;
    look.palette["uniform"] = content.color;
    GameObject& figure = engine::FigureBuilder::build(enemy.scene(), look, "Figure", &enemy);
    auto& animator = figure.addComponent<engine::Animator>();
    animator.setController(soldier.machine(soldierMachine));
    enemy.addComponent<engine::ai::MotorAnimation>().animator = &animator;
}

void EnemyTemplateBuilder::addMind(GameObject& enemy, const ChapterContent::EnemyTemplate& content) {
    auto& health = enemy.addComponent<EnemyHealth>();
    health.Health = content.health;
    health.MaxHealth = content.health;
    enemy.addComponent<EnemyHealthAnalyzerScript>();
    enemy.addComponent<engine::ai::Waypoints>();
    auto& motor = enemy.addComponent<engine::ai::Motor>();
    const ChapterContent::EnemyMotor& m = content.motor;
    motor.walkSpeed = m.walkSpeed;
    motor.turnSpeed = m.turnSpeed;
    motor.sightRange = m.sightRange;
    motor.fieldOfView = m.fieldOfView;
    motor.fireInterval = m.fireInterval;
    motor.damagePerShot = m.damagePerShot;
    motor.hitChance = m.hitChance;
    motor.layBodyDown = false;
    // What the bullet-time camera aims at; stages spawn enemies as roots, so the root is the enemy.
    enemy.addComponent<engine::bullettime::HitTarget>().rootObject = &enemy;
    // Its stage binds it once the indicators are made.
    auto& tracker = enemy.addComponent<enemyNaviagtorScript>();
    // The top of the head, so the marker sits over the enemy at any distance and zoom.
    GameObject& anchor = enemy.scene().createObject("MarkerAnchor", &enemy);
    anchor.transform().setLocalPosition(markerAnchor);
    tracker.go = &anchor;
    tracker.setEnabled(false);
}

void EnemyTemplateBuilder::addVoice(GameObject& enemy) {
    enemy.addComponent<engine::AudioSource>();
    auto& sounds = enemy.addComponent<engine::ai::MotorSounds>();
    for (int v = 0; v < engine::FoleySynth::footstepVariants; ++v) {
        sounds.footsteps.push_back(engine::ClipLibrary::find("footstep " + std::to_string(v)));
    }
    for (int v = 0; v < engine::VoiceSynth::variants; ++v) {
        sounds.shouts.push_back(engine::ClipLibrary::find("enemy shout " + std::to_string(v)));
        sounds.grunts.push_back(engine::ClipLibrary::find("enemy grunt " + std::to_string(v)));
    }
    sounds.shot = engine::ClipLibrary::find(shotSound);
    // Its hit shapes are under the root, so a bullet into any of them sounds of flesh.
    enemy.addComponent<engine::bullettime::SurfaceSound>().clip = engine::ClipLibrary::find("impact flesh");
}

void EnemyTemplateBuilder::addCanvas(GameObject& enemy) {
    GameObject& canvasObject = enemy.scene().createObject("EnemyCanvas", &enemy);
    canvasObject.transform().setLocalPosition({0, 2.25f, 0});
    canvasObject.addComponent<engine::Canvas>().mode = engine::Canvas::Mode::WorldSpace;
    auto& floating = canvasObject.addComponent<EnemyCanvasControllerScript>();
    GameObject& texts = enemy.scene().createObject("HitTexts", &canvasObject);
    for (int i = 0; i < hitTextCount; ++i) {
        GameObject& t = enemy.scene().createObject("HitText" + std::to_string(i), &texts);
        t.transform().setLocalPosition({0.15f * static_cast<float>(i - 1), 0, 0});
        // World units: the canvas is a sheet in the scene.
        auto& label = t.addComponent<engine::Text>();
        label.fontSize = 0.32f;
        label.size = {1.2f, 0.45f};
        label.color = {1, 0.9f, 0.3f, 1};
        floating.HitText.emplace_back(&label);
        t.setActive(false);
    }
    GameObject& bar = enemy.scene().createObject("HealthBar", &canvasObject);
    bar.transform().setLocalPosition({0, -0.3f, 0});
    auto& fill = bar.addComponent<engine::Image>();
    fill.size = {0.8f, 0.08f};
    fill.color = barColor;
    floating.HealthBar = &fill;
    bar.setActive(false);
    enemy.getComponent<EnemyHealthAnalyzerScript>()->ECCS = &floating;
}

void EnemyTemplateBuilder::addOrb(GameObject& enemy) {
    GameObject& orb = enemy.scene().createObject(orbName, &enemy);
    orb.transform().setLocalScale(Vec3::one() * orbSize);
    auto& mesh = orb.addComponent<engine::MeshRenderer>();
    mesh.mesh = engine::MeshKind::Sphere;
    mesh.color = orbColor;
    // A pickup glows: unlit itself, with a soft halo added over what is behind it.
    mesh.emissive = true;
    auto& glow = enemy.scene().createObject("Glow", &orb).addComponent<engine::Billboard>();
    glow.color = orbGlowColor;
    glow.size = {orbGlowSize, orbGlowSize};
    glow.shape = engine::SpriteShape::Soft;
    glow.blend = engine::SpriteBlend::Additive;
    // A moving side, so the player's pickup volume notices it.
    orb.addComponent<engine::Rigidbody>().setKinematic(true);
    orb.addComponent<engine::SphereCollider>().setTrigger(true);
    orb.setActive(false);
    enemy.getComponent<EnemyHealthAnalyzerScript>()->OrbObject = &orb;
}

} // namespace vantrel
