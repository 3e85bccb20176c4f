#include "missions/EnemyCanvasControllerScript.h"

#include "platform/core/Engine.h"
#include "platform/kits/tween/Tween.h"

#include <charconv>

namespace vantrel {

std::string EnemyCanvasControllerScript::damageText(float damage) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, damage, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

engine::GameObject& EnemyCanvasControllerScript::copyNextTemplate() {
    if (count >= static_cast<int>(HitText.size())) {
        count = 0;
    }
    const engine::GameObject& original = HitText[static_cast<std::size_t>(count)]->gameObject();
    ++count;
    return engine().instantiate(original, original.parent());
}

void EnemyCanvasControllerScript::LaunchText(float damage, const engine::GameObject* target, float fill) {
    engine::GameObject& copy = copyNextTemplate();
    if (auto* label = copy.getComponent<engine::Text>()) {
        label->text = damageText(damage);
    }
    copy.transform().setLocalScale(engine::Vec3::one());
    if (target != nullptr) {
        copy.transform().lookAt(target->transform().position());
    }
    copy.setActive(true);
    engine().destroy(copy, textLifeSeconds);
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
        bar.transform().lookAt(target->transform().position());
    }
    bar.setActive(true);
    // One routine per hit: the bar goes off a second after the earliest hit still pending.
    startRoutine(hideHealthBar());
}

engine::Routine EnemyCanvasControllerScript::hideHealthBar() {
    co_await engine::WaitSeconds{barShowSeconds};
    if (HealthBar) {
        HealthBar->gameObject().setActive(false);
    }
}

} // namespace vantrel
