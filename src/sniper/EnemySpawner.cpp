/*
 * Each update decides whether the spawner is switched on, recounts its living objects and, if
 * there is room and the wait is over, places one more. The template for the next spawn is drawn
 * ahead of time, at the start and again after each spawn, so an update only has to check the index
 * already drawn. Spawned objects are kept by reference in a list that only grows, and the count
 * passes over entries no longer alive.
 */
#include "sniper/EnemySpawner.h"

#include "missions/enemyNaviagtorScript.h"
#include "platform/core/Engine.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace vantrel {

void EnemySpawner::onStart() {
    indexSpawn = random().range(0, static_cast<int>(Objectman.size()));
    timetemp = time().time();
}

bool EnemySpawner::playerNear() const {
    const engine::Vec3 here = transform().position();
    const float radius = transform().localScale().x;
    for (const engine::GameObject* player : gameObject().scene().findAllWithTag(PlayerTag)) {
        // Height counts in this distance. With a scale x of 40 a player switches it on from under
        // 40 units away, though the rectangle reaches only 20 to each side.
        if (player->transform().position().distance(here) < radius) {
            return true;
        }
    }
    return false;
}

void EnemySpawner::onUpdate() {
    OnActive = false;
    // Leaving here does not touch timetemp, so time spent switched off counts towards the wait.
    if (PlayerEnter && !playerNear()) {
        return;
    }
    OnActive = true;
    ObjectsNumber = static_cast<int>(std::count_if(spawnList.begin(), spawnList.end(),
                                                   [](const engine::Ref<engine::GameObject>& o) { return o.alive(); }));
    const bool haveTemplate = indexSpawn >= 0 && static_cast<std::size_t>(indexSpawn) < Objectman.size() &&
                              Objectman[static_cast<std::size_t>(indexSpawn)];
    // The wait runs from the last spawn, not from a death: if the count has been full for longer
    // than TimeSpawn, a loss is replaced in the update that notices it.
    if (!haveTemplate || ObjectsNumber >= MaxObject || time().time() <= timetemp + TimeSpawn) {
        return;
    }
    timetemp = time().time();
    spawn();
    // Drawn only now because spawn() still reads the old index.
    indexSpawn = random().range(0, static_cast<int>(Objectman.size()));
}

engine::Vec3 EnemySpawner::spawnPoint() {
    const engine::Vec3 scale = transform().localScale();
    // The cast drops the fraction, so offsets are whole units: a scale x of 25 gives a half width
    // of 12.
    const int halfWidth = static_cast<int>(scale.x / 2);
    const int halfDepth = static_cast<int>(scale.z / 2);
    engine::Random& draw = random();
    const float dx = static_cast<float>(draw.range(-halfWidth, halfWidth));
    const float dz = static_cast<float>(draw.range(-halfDepth, halfDepth));
    const engine::Vec3 point = transform().position() + engine::Vec3{dx, 0, dz};
    if (const engine::PhysicsWorld* world = engine::PhysicsWorld::of(engine())) {
        // The ray starts at the spawner's own height, so ground above it is not found. With no hit
        // within dropDistance, the point stays at that height.
        if (auto ground = world->raycast(point, engine::Vec3::down(), dropDistance)) {
            return ground->point;
        }
    }
    return point;
}

void EnemySpawner::spawn() {
    const engine::Vec3 at = spawnPoint();
    engine::GameObject& object =
        engine().instantiate(*Objectman[static_cast<std::size_t>(indexSpawn)], at, engine::Quat::identity());
    object.setActive(true);
    if (auto* indicator = object.getComponent<enemyNaviagtorScript>();
        indicator != nullptr && OnscreenImage && OffScreenImage && cameraPPP) {
        engine::GameObject& marker = engine().instantiate(*OnscreenImage, parentOfIndicators.get());
        engine::GameObject& arrow = engine().instantiate(*OffScreenImage, parentOfIndicators.get());
        indicator->setIndicators(marker, arrow, *cameraPPP);
    }
    spawnList.emplace_back(&object);
}

} // namespace vantrel
