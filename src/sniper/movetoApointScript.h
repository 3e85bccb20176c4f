#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vantrel {

class GameSceneManager;

// The intro's parachute: starts at the level's drop point and glides a fixed step a frame
// (unscaled, so a paused game still lands) until it is within 30 units of the landing point.
class movetoApointScript : public engine::Behaviour {
public:
    static constexpr float landingRadius = 30.0f;
    static constexpr float stepPerFrame = 0.5f;

    engine::Ref<engine::GameObject> spawnpoint;
    engine::Ref<engine::GameObject> MoveToPoints;
    engine::Ref<GameSceneManager> GSM;

    void ObjectSetter(engine::GameObject& start, engine::GameObject& landing, GameSceneManager& caller);

    void onCreate() override;
    void onUpdate() override;
};

} // namespace vantrel
