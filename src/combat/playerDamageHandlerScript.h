#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <optional>

namespace engine {
class BloodOverlay;
class Image;
} // namespace engine

namespace vantrel {

class gameLevelManagerScript;

// The player's health in the sniper missions: a plain counter without bounds, a health bar, and
// a blood overlay that thickens as health runs low. Falling below 0 fails the level.
class playerDamageHandlerScript : public engine::Behaviour {
public:
    engine::Ref<gameLevelManagerScript> GLMS;
    engine::Ref<engine::BloodOverlay> EffectBlood;
    float health = 100;
    engine::Ref<engine::Image> HealthSlider;

    // The second mode's gorillas punch through this message.
    static void declareMessages(engine::Messages<playerDamageHandlerScript>& m) {
        m.on("DecreaseHealth", &playerDamageHandlerScript::DecreaseHealth);
    }

    void DecreaseHealth(float a);
    void IncreaseHealth(float a);
    void checkHealth();

    // The overlay strength for a health value; none for health that leaves it as it was (10 or
    // less, 99 or more, or an exact multiple of 10).
    static std::optional<float> bloodIntensity(float health);
};

} // namespace vantrel
