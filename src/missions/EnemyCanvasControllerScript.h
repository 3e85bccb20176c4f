#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The enemy's world-space canvas: a floating number per applied hit and a short-lived health bar,
// both turned with their readable side to the player.
//
// Quick hits would pile their numbers on one spot, so the numbers shown stack in rows, one text
// height plus the rise apart: a new one takes the lowest free row, and with every row taken the
// oldest number ends early and gives up its row.
class EnemyCanvasControllerScript : public engine::Behaviour {
public:
    static constexpr float textLifeSeconds = 1.5f;
    static constexpr float textRise = 0.2f;
    static constexpr float textRiseSeconds = 1.0f;
    static constexpr float barShowSeconds = 1.0f;
    static constexpr int stackRows = 4;

    // Scene-wired: text templates, all children of one parent, used in turn.
    std::vector<engine::Ref<engine::Text>> HitText;
    engine::Ref<engine::Image> HealthBar;

    // Next template to use.
    int count = 0;

    // `target` (may be none) is what the number and the bar turn to face.
    void LaunchText(float damage, const engine::GameObject* target, float fill);

    // The number as shown: shortest decimal text, "25" or "12.5".
    static std::string damageText(float damage);

private:
    struct ShownNumber {
        engine::Ref<engine::GameObject> number;
        int row = 0;
    };

    engine::GameObject& copyNextTemplate();
    int takeRow();
    float rowHeight() const;
    // Widgets lie along their object's right and up, so a sheet reads the right way round from
    // `viewer` when its forward points away from him.
    static void turnReadableSideTo(engine::GameObject& sheet, engine::Vec3 viewer);
    void showHealthBar(const engine::GameObject* target, float fill);
    engine::Routine hideHealthBar();

    // Numbers still shown, oldest first.
    std::vector<ShownNumber> shown_;
};

} // namespace vantrel
