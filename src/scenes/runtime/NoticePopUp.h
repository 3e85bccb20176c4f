#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// A message that pops up when it is switched on: it grows from nothing to its full size, stays a
// while, then removes itself. For copies made of a template each time the message is needed.
class NoticePopUp : public engine::Behaviour {
public:
    // Scene-wired.
    float popSeconds = 0.2f;
    float holdSeconds = 1.2f;

    void onEnable() override;

private:
    engine::Routine popUp();
};

} // namespace vantrel
