#include "scenes/builders/GorillaTemplateBuilder.h"

#include "missions/enemyNaviagtorScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Billboard.h"
#include "platform/render/MeshRenderer.h"
#include "sniper/DamageManager.h"
#include "sniper/Enemy.h"
#include "sniper/EnemyAIScript.h"
#include "sniper/EnemyAiAssaultScript.h"
#include "sniper/Hit_Body.h"
#include "sniper/Hit_Head.h"
#include "sniper/WalkAgent.h"

namespace vantrel {

namespace {

struct Part {
    const char* name;
    engine::Vec3 at;
    engine::Vec3 size;
    float shade;
};

// A broad, stooped figure about 2 units tall.
constexpr Part figure[] = {
    {"Legs", {0, 0.45f, 0}, {0.9f, 0.9f, 0.6f}, 0.8f},   {"Chest", {0, 1.35f, 0.05f}, {1.3f, 0.9f, 0.8f}, 1.0f},
    {"ArmLeft", {-0.85f, 1.0f, 0.1f}, {0.35f, 1.3f, 0.35f}, 0.9f},
    {"ArmRight", {0.85f, 1.0f, 0.1f}, {0.35f, 1.3f, 0.35f}, 0.9f},
    {"Face", {0, 2.0f, 0.3f}, {0.4f, 0.3f, 0.1f}, 0.55f},
};

} // namespace

void GorillaTemplateBuilder::buildFigure(engine::GameObject& root, const SniperLevelsContent::Gorilla& gorilla) {
    for (const Part& p : figure) {
        engine::GameObject& shape = root.scene().createObject(p.name, &root);
        shape.transform().setLocalPosition(p.at);
        shape.transform().setLocalScale(p.size);
        auto& mesh = shape.addComponent<engine::MeshRenderer>();
        mesh.mesh = engine::MeshKind::Box;
        mesh.color = {gorilla.fur.r * p.shade, gorilla.fur.g * p.shade, gorilla.fur.b * p.shade, 1};
    }
}

engine::GameObject& GorillaTemplateBuilder::build(engine::Scene& scene, const std::string& name,
                                                  const SniperLevelsContent::Gorilla& gorilla, Kind kind) {
    engine::GameObject& root = scene.createObject(name);
    root.setActive(false);
    root.setTag("Enemy");
    buildFigure(root, gorilla);

    // What a strike leaves for a moment: a red puff where the bullet went in.
    engine::GameObject& puff = scene.createObject("BloodPuff", &root);
    auto& drop = puff.addComponent<engine::Billboard>();
    drop.color = {0.7f, 0.05f, 0.04f, 1};
    drop.size = {0.35f, 0.35f};
    puff.setActive(false);

    engine::GameObject& body = scene.createObject("BodyShape", &root);
    body.addComponent<engine::BoxCollider>(engine::Vec3{1.3f, 1.8f, 0.9f}, engine::Vec3{0, 0.9f, 0});
    auto& bodyHit = body.addComponent<Hit_Body>();
    bodyHit.DamageMult = bodyDamageMult;
    bodyHit.rootObject = &root;
    bodyHit.impactEffect = &puff;
    bodyHit.impactEffectLifetime = puffSeconds;
    engine::GameObject& head = scene.createObject("HeadShape", &root);
    head.transform().setLocalPosition({0, 2.0f, 0});
    head.addComponent<engine::SphereCollider>(0.35f);
    auto& headHit = head.addComponent<Hit_Head>();
    headHit.DamageMult = headDamageMult;
    headHit.rootObject = &root;
    headHit.impactEffect = &puff;
    headHit.impactEffectLifetime = puffSeconds;
    auto& headMesh = scene.createObject("Head", &head).addComponent<engine::MeshRenderer>();
    headMesh.mesh = engine::MeshKind::Sphere;
    headMesh.color = gorilla.fur;
    headMesh.gameObject().transform().setLocalScale({0.7f, 0.7f, 0.7f});

    auto& record = root.addComponent<DamageManager>();
    record.hp = gorilla.hp;
    record.Score = gorilla.score;
    record.deadAnimation = {"Death Back", "Death Head"};
    record.hitAnimation = {"Hit Left", "Hit Right", "Hit Front", "Hit Back"};
    root.addComponent<enemyNaviagtorScript>();

    if (kind == Kind::Roamer) {
        auto& walker = root.addComponent<Enemy>();
        walker.Speed = gorilla.walkSpeed;
        // The roaming grounds are flat and the copies are dropped onto them: no fall to take.
        walker.GravityMult = 0;
        return root;
    }
    root.addComponent<WalkAgent>();
    WaveEnemyMover& mover = kind == Kind::SniperWave ? static_cast<WaveEnemyMover&>(root.addComponent<EnemyAIScript>())
                                                     : static_cast<WaveEnemyMover&>(root.addComponent<EnemyAiAssaultScript>());
    mover.damageAmount = gorilla.punch;
    return root;
}

} // namespace vantrel
