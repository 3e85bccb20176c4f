#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/SecondModeContent.h"
#include "sniper/LevelSelectController.h"

#include <vector>

namespace vantrel {

// The level panel of the sniper mode's menu, under its panel root (which holds the panel's
// backdrop, title and back button): one grid of level buttons per sub-mode, locked until the
// controller opens them, and the go button. Button i of a grid is level i, captioned from 1.
class SniperLevelPanelBuilder {
public:
    static LevelSelectController& build(engine::GameObject& root, const SecondModeContent& content,
                                        engine::Ref<engine::GameObject> loadingScreen);

    SniperLevelPanelBuilder() = delete;

private:
    static engine::GameObject& grid(engine::GameObject& root, const std::string& name, int count,
                                    const SecondModeContent& content, LevelSelectController& levels,
                                    std::vector<engine::Ref<engine::GameObject>>& buttons);
    static engine::GameObject& levelButton(engine::GameObject& grid, int i, engine::Vec2 at,
                                           const SecondModeContent& content);
};

} // namespace vantrel
