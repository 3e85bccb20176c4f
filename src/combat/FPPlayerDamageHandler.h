#pragma once

#include "missions/ForestLevelManagerScript.h"
#include "missions/PlayerBulletAddScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/kits/fps/PlayerDamageHandler.h"

#include <string>

namespace engine {
class CharacterController;
class ColorFilter;
class Text;
} // namespace engine

namespace vantrel {

// The player's health in the chapter and assault missions: the kit's handler plus the hit flash,
// the health read-out, a camera shake that depends on where the hit came from, and the kill
// notification to the mission manager, which does not wait for the kit's death delay.
class FPPlayerDamageHandler : public engine::fps::PlayerDamageHandler {
public:
    engine::Ref<ForestLevelManagerScript> GLMS;
    // The hit flash; kept switched off in the scene.
    engine::Ref<engine::ColorFilter> effects;
    float CameraShakeFactor = 0.02f;
    engine::Ref<engine::Text> txt;
    float m_DamageAngle = 0;
    float m_DamageAngleFactor = 1;

    static constexpr float flashSeconds = 0.3f;
    // Within this many degrees of the view the shake fades toward nothing straight ahead.
    static constexpr float fullShakeAngle = 30.0f;
    static constexpr float deadTimeFadeSpeed = 0.05f;

    template <class T>
    static void declareMessages(engine::Messages<T>& m) {
        PlayerDamageHandler::declareMessages(m);
        m.on(std::string(PlayerBulletAddScript::freezeEnemiesMessage), &FPPlayerDamageHandler::freezeEnemies);
    }

    void Damage(float amount) override;
    void Damage(const engine::fps::DamageInfo& damage) override;
    void Die() override;
    void Reset() override;
    void checkCurrentHealth();
    void RefreshColliders();
    // The ammunition read-out's low-ammo freeze: the mission's enemies stop.
    void freezeEnemies();

    // Switches `filter` on, and off again flashSeconds of scaled time later.
    static engine::Routine effects2(engine::Ref<engine::ColorFilter> filter);
    // The read-out's text for a health value: seven significant digits with no trailing zeros, the
    // float's usual text form, so 100 - 9.3 reads "90.7" and not the last bits of the float.
    static std::string healthText(float health);

    void onEnable() override;
    void onUpdate() override;
    void onRegistered(engine::fps::PlayerEventHandler& events) override;

private:
    void applyBloodColor();
    void flash();
    void shakeFromSource(float amount, const engine::GameObject& source);
    engine::Transform& cameraTransform();
    engine::CharacterController* characterController();

    engine::Ref<engine::Behaviour> camera_;
    engine::Ref<engine::CharacterController> controller_;
};

} // namespace vantrel
