#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/ui/Text.h"

namespace vantrel {

// A coin-balance label that keeps itself up to date while it is shown.
class vantrel_moneyManagerScript : public engine::Behaviour {
public:
    static constexpr float refreshSeconds = 1.0f;

    // Scene-wired.
    engine::Ref<engine::Text> MoneyText;

    void onEnable() override;
    void onDisable() override;

    void MoneyChanger();

private:
    engine::Routine refresh();
    engine::RoutineId refresh_{};
};

} // namespace vantrel
