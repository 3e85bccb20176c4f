#pragma once

#include "platform/render/ParticleSettings.h"

namespace engine {
class Scene;
}

namespace vantrel {

// The chapter's weather (rain, snow, blowing sand): an emitter high above the player that goes
// where they go; what it lets fall moves in the world, not with the player.
class WeatherBuilder {
public:
    static constexpr float cloudHeight = 12.0f;
    static constexpr const char* objectName = "Weather";

    // Does nothing in a scene without a "Player".
    static void addWeather(engine::Scene& scene, const engine::ParticleSettings& weather);
};

} // namespace vantrel
