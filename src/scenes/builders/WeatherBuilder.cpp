#include "scenes/builders/WeatherBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace vantrel {

void WeatherBuilder::addRain(engine::Scene& scene, const engine::ParticleSettings& rain) {
    engine::GameObject* player = scene.find("Player");
    if (player == nullptr) {
        return;
    }
    engine::GameObject& cloud = scene.createObject("Rain", player);
    cloud.transform().setLocalPosition({0, cloudHeight, 0});
    cloud.addComponent<engine::ParticleSystem>().settings = rain;
}

} // namespace vantrel
