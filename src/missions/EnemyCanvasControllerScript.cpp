/*
 * Shows each hit as a rising number and a brief health bar. LaunchText drives it: it takes a row,
 * copies a template, places, turns and activates the copy, then starts its rise and timed removal
 * and refreshes the bar. The list of shown numbers ties hits together, because it decides which
 * row the next one gets; ended numbers are cleared from it only when that next hit arrives.
 */
#include "missions/EnemyCanvasControllerScript.h"

#include "platform/core/DecimalText.h"
#include "platform/core/Engine.h"
#include "platform/kits/tween/Tween.h"

#include <algorithm>

namespace vantrel {

std::string EnemyCanvasControllerScript::damageText(float damage) {
    return engine::DecimalText::fixed(damage);
}

// Templates are used in a circle: with three, the order is 0, 1, 2, 0. The list must hold at least
// one, and each must be wired.
engine::GameObject& EnemyCanvasControllerScript::copyNextTemplate() {
    if (count >= static_cast<int>(HitText.size())) {
        count = 0;
    }
    const engine::GameObject& original = HitText[static_cast<std::size_t>(count)]->gameObject();
    ++count;
    return engine().instantiate(original, original.parent());
}

int EnemyCanvasControllerScript::takeRow() {
    // Done first, so rows of numbers that are gone or on their way out count as free.
    std::erase_if(shown_, [](const ShownNumber& s) { return !s.number || s.number->destroyRequested(); });
    // With rows 0 and 2 taken, the new number gets row 1.
    for (int row = 0; row < stackRows; ++row) {
        if (std::none_of(shown_.begin(), shown_.end(), [row](const ShownNumber& s) { return s.row == row; })) {
            return row;
        }
    }
    // Reached only when every row is taken, so the list is not empty. The entry is copied because
    // erasing it would leave a reference dangling.
    const ShownNumber oldest = shown_.front();
    shown_.erase(shown_.begin());
    engine().destroy(*oldest.number);
    return oldest.row;
}

float EnemyCanvasControllerScript::rowHeight() const {
    // The tallest template decides, so rows never overlap whichever templates are in them.
    float tallest = 0;
    for (const auto& t : HitText) {
        if (!t) {
            continue;
        }
        // Copies are shown at scale 1 under the templates' parent.
        const engine::GameObject* parent = t->gameObject().parent();
        // A font size of 40 under a parent scale of 0.01 gives a height of 0.4; with the rise of
        // 0.2, rows are 0.6 apart and row 2 starts 1.2 up.
        const float scale = parent != nullptr ? parent->transform().lossyScale().y : 1.0f;
        tallest = std::max(tallest, t->fontSize * scale);
    }
    // Rows are apart by the rise too: a number launched above an older one never runs into it.
    return tallest + textRise;
}

void EnemyCanvasControllerScript::turnReadableSideTo(engine::GameObject& sheet, engine::Vec3 viewer) {
    const engine::Vec3 at = sheet.transform().position();
    // Looks at the viewer's mirror point: a sheet at x 2 with the viewer at x 5 looks towards x
    // -1.
    sheet.transform().lookAt(at + (at - viewer));
}

void EnemyCanvasControllerScript::LaunchText(float damage, const engine::GameObject* target, float fill) {
    const int row = takeRow();
    engine::GameObject& copy = copyNextTemplate();
    if (auto* label = copy.getComponent<engine::Text>()) {
        label->text = damageText(damage);
    }
    copy.transform().setLocalScale(engine::Vec3::one());
    // Lifted before turning, since the facing is worked out from the final position.
    copy.transform().setPosition(copy.transform().position() + engine::Vec3{0, static_cast<float>(row) * rowHeight(), 0});
    if (target != nullptr) {
        turnReadableSideTo(copy, target->transform().position());
    }
    copy.setActive(true);
    shown_.push_back({&copy, row});
    engine().destroy(copy, textLifeSeconds);
    // The end height is read after the row lift, so a number rises by the same amount from
    // whichever row it starts in.
    engine::Tween::moveY(copy, copy.transform().position().y + textRise, textRiseSeconds);
    showHealthBar(target, fill);
}

void EnemyCanvasControllerScript::showHealthBar(const engine::GameObject* target, float fill) {
    if (!HealthBar) {
        return;
    }
    HealthBar->setFillAmount(fill);
    engine::GameObject& bar = HealthBar->gameObject();
    if (target != nullptr) {
        turnReadableSideTo(bar, target->transform().position());
    }
    bar.setActive(true);
    // One routine per hit: the bar goes off a second after the earliest hit still pending.
    startRoutine(hideHealthBar());
}

engine::Routine EnemyCanvasControllerScript::hideHealthBar() {
    co_await engine::WaitSeconds{barShowSeconds};
    // Tested again because the bar may have gone during the wait.
    if (HealthBar) {
        HealthBar->gameObject().setActive(false);
    }
}

} // namespace vantrel
