#include "scenes/builders/SniperGameplayBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/kits/touch/ControlNames.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/builders/ArenaBuilder.h"
#include "scenes/builders/GorillaTemplateBuilder.h"
#include "scenes/builders/MenuWidgets.h"
#include "scenes/builders/SniperGameplayParts.h"
#include "scenes/builders/SniperHudBuilder.h"
#include "scenes/builders/SniperIntroBuilder.h"
#include "scenes/builders/SniperLevelBuilder.h"
#include "scenes/builders/SniperRigBuilder.h"
#include "scenes/runtime/ControlActions.h"
#include "store/GameConstants.h"

#include <string>

namespace vantrel {

void SniperGameplayBuilder::build(engine::Scene& scene, const SniperLevelsContent& content) {
    SniperGameplayParts parts;
    buildServices(scene, content);
    buildManager(scene, parts);
    SniperRigBuilder::build(scene, parts);
    SniperHudBuilder::build(scene, content, parts);
    parts.manager->SniperController = parts.controls;
    parts.manager->AssaultController = parts.controls;
    buildGorillas(scene, content, parts);
    SniperLevelBuilder::build(scene, content, parts);
    SniperIntroBuilder::build(scene, content, parts);
}

void SniperGameplayBuilder::buildServices(engine::Scene& scene, const SniperLevelsContent& content) {
    MenuWidgets::sceneServices(scene, content.colors);
    if (engine::PhysicsWorld::of(scene.engine()) == nullptr) {
        engine::PhysicsWorld::createIn(scene);
    } else {
        engine::Log::error("gameplay scene: the engine already has a physics world; this scene uses that one");
    }
    const SniperLevelsContent::Box& g = content.ground;
    engine::GameObject& ground = scene.createObject("Ground");
    ground.setTag(ArenaBuilder::sceneryTag);
    ground.transform().setPosition(g.position - engine::Vec3{0, g.size.y / 2, 0});
    ground.addComponent<engine::BoxCollider>(g.size);
    engine::GameObject& mesh = scene.createObject("Mesh", &ground);
    mesh.transform().setLocalScale(g.size);
    mesh.addComponent<engine::MeshRenderer>().color = g.color;
}

void SniperGameplayBuilder::buildManager(engine::Scene& scene, SniperGameplayParts& parts) {
    engine::GameObject& object = scene.createObject("LevelManager");
    auto& manager = object.addComponent<gameLevelManagerScript>();
    parts.manager = &manager;
    auto& figure = scene.createObject("CompleteCharacter");
    figure.addComponent<engine::MeshRenderer>().color = {0.3f, 0.75f, 0.35f, 1};
    figure.setActive(false);
    manager.CompleteCharacter = &figure;
    auto& fallen = scene.createObject("FailCharacter");
    fallen.addComponent<engine::MeshRenderer>().color = {0.75f, 0.25f, 0.2f, 1};
    fallen.setActive(false);
    manager.FailCharacter = &fallen;
    auto& controls = object.addComponent<ControlActions>();
    const engine::Ref<gameLevelManagerScript> m = &manager;
    controls.bind(std::string(engine::touch::names::pause), [m] {
        if (m && m->levelEndPending()) {
            m->ActivatePause();
        }
    });
}

void SniperGameplayBuilder::buildGorillas(engine::Scene& scene, const SniperLevelsContent& content,
                                          SniperGameplayParts& parts) {
    using Kind = GorillaTemplateBuilder::Kind;
    for (const auto& [name, gorilla] : content.gorillas) {
        parts.sniperGorillas.emplace(name, &GorillaTemplateBuilder::build(scene, name, gorilla, Kind::SniperWave));
        parts.assaultGorillas.emplace(name, &GorillaTemplateBuilder::build(scene, name, gorilla, Kind::AssaultWave));
        parts.roamers.emplace(name, &GorillaTemplateBuilder::build(scene, name, gorilla, Kind::Roamer));
    }
}

} // namespace vantrel
