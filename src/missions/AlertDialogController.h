#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>

namespace vantrel {

// The generic alert box. Whoever opens it stores the message first, then switches the box on.
class AlertDialogController : public engine::Behaviour {
public:
    // One per process; survives scene loads.
    static inline std::string MessageText;

    // Scene-wired.
    engine::Ref<engine::Text> Text;

    void onEnable() override;
};

} // namespace vantrel
