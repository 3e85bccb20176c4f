#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace vantrel {

// Keeps an idle figure busy (a squad mate at the start waving, looking round, stretching): every
// `minSeconds` to `maxSeconds` of scaled time it sets one of `triggers` on `animator`, interval and
// trigger both drawn from the engine's seeded generator so a replay shows the same gestures.
class TriggerCycle : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::vector<std::string> triggers{"first", "second", "thrid"};
    float minSeconds = 1;
    float maxSeconds = 2;

    void onStart() override;
    // Switched on again later: the cycle starts afresh.
    void onEnable() override;

private:
    void begin();
    bool started_ = false;
    engine::Routine cycle();
};

} // namespace vantrel
