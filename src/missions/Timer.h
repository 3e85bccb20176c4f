#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

// The mission clock: counts three minutes down from scene entry and fails the level when it
// runs out. A scene without a label for it has no time limit.
class Timer : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timerText;
    // Remaining seconds.
    float time = startSeconds;

    static constexpr float startSeconds = 180.0f;
    static constexpr float stepInterval = 0.02667f;
    static constexpr float failBelowSeconds = 2.0f;

    void onStart() override;
    void onUpdate() override;

    void StartCoundownTimer();
    void UpdateTimer();

private:
    // "mm:ss" as the clock shows `seconds`.
    static std::string format(float seconds);
};

} // namespace vantrel
