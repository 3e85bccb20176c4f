#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "scenes/SecondModeContent.h"
#include "sniper/UpgradeMenuController.h"

namespace vantrel {

// The upgrade panel of the sniper mode's menu, under its panel root: the header, the rifle in
// use turning in the preview, its stats, the next level with its cost and the upgrade button.
class SniperUpgradePanelBuilder {
public:
    struct Panel {
        engine::Ref<UpgradeMenuController> shop;
        engine::Ref<engine::Button> back;
    };

    static Panel build(engine::GameObject& root, const SecondModeContent& content);

    SniperUpgradePanelBuilder() = delete;
};

} // namespace vantrel
