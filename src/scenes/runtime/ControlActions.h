#pragma once

#include "platform/core/Behaviour.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

// Named controls that act like buttons of the scene: each bound control pressed this frame runs
// its action, the way its on-screen button would. The HUD's pause button, Esc and a controller's
// Start all press "Pause", for instance. Live only while its object is on.
class ControlActions : public engine::Behaviour {
public:
    void bind(std::string control, std::function<void()> action);
    void onUpdate() override;

private:
    std::vector<std::pair<std::string, std::function<void()>>> bindings_;
};

} // namespace vantrel
