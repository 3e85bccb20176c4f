#include "missions/vantrel_moneyManagerScript.h"

#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

void vantrel_moneyManagerScript::onEnable() {
    MoneyChanger();
    refresh_ = startRoutine(refresh());
}

void vantrel_moneyManagerScript::onDisable() {
    // Switching the object off stops the routine anyway; this keeps a disable-and-enable of the
    // behaviour alone from running two.
    stopRoutine(refresh_);
}

void vantrel_moneyManagerScript::MoneyChanger() {
    if (MoneyText) {
        MoneyText->text = std::to_string(Vantrel_GameConstants::getCash());
    }
}

engine::Routine vantrel_moneyManagerScript::refresh() {
    for (;;) {
        co_await engine::WaitSeconds{refreshSeconds};
        MoneyChanger();
    }
}

} // namespace vantrel
