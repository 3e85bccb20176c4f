/*
 * Parents a particle emitter to the player, so the player's transform carries it along and no
 * per-frame code is needed here.
 */
#include "scenes/builders/WeatherBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace vantrel {

void WeatherBuilder::addWeather(engine::Scene& scene, const engine::ParticleSettings& weather) {
    engine::GameObject* player = scene.find("Player");
    if (player == nullptr) {
        return;
    }
    engine::GameObject& cloud = scene.createObject(objectName, player);
    // Local to the player: the emitter stays 12 units above their origin wherever they go.
    cloud.transform().setLocalPosition({0, cloudHeight, 0});
    cloud.addComponent<engine::ParticleSystem>().settings = weather;
}

} // namespace vantrel
