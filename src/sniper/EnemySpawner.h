#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace vantrel {

// Keeps up to `MaxObject` roaming gorillas alive in a rectangle around itself while a player is
// near: its local scale x is the switch-on radius and the rectangle's width, z its depth. One
// spawn per `TimeSpawn` seconds of game time, each dropped to the ground and given indicators.
class EnemySpawner : public engine::Behaviour {
public:
    static constexpr float dropDistance = 1000.0f;

    std::vector<engine::Ref<engine::GameObject>> Objectman;
    float TimeSpawn = 3;
    int MaxObject = 10;
    std::string PlayerTag = "Player";
    bool PlayerEnter = true;
    bool OnActive = false;
    engine::Ref<engine::GameObject> OnscreenImage;
    engine::Ref<engine::GameObject> OffScreenImage;
    engine::Ref<engine::GameObject> parentOfIndicators;
    engine::Ref<engine::Camera> cameraPPP;

    int objectsNumber() const { return ObjectsNumber; }
    const std::vector<engine::Ref<engine::GameObject>>& spawned() const { return spawnList; }

    void onStart() override;
    void onUpdate() override;

private:
    bool playerNear() const;
    engine::Vec3 spawnPoint();
    void spawn();

    double timetemp = 0;
    int indexSpawn = 0;
    std::vector<engine::Ref<engine::GameObject>> spawnList;
    int ObjectsNumber = 0;
};

} // namespace vantrel
