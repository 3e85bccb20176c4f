#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine::fps {
class PlayerEventHandler;
}

namespace vantrel {

// Aim assist for touch screens, on the player's view object: fires the current weapon while the
// view rests on a movable body within range, and reloads it when it runs dry. Any dynamic body
// counts, enemy or not.
class TriggerBot : public engine::Behaviour {
public:
    float Range = 100;
    bool AutoFire = true;

    // An empty weapon with exactly this many spare rounds is left alone, as the fire button does.
    static constexpr int noReloadSpare = 25;

    void onStart() override;
    void onFixedUpdate() override;

private:
    engine::fps::PlayerEventHandler* events();

    engine::Ref<engine::fps::PlayerEventHandler> events_;
};

} // namespace vantrel
