#include "platform/app/LabelAim.h"

#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/input/UiHitTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

void nearestIn(const GameObject& object, std::string_view text, std::optional<float>& best) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const auto* label = object.getComponent<Text>();
    if (label != nullptr && label->isActiveAndEnabled() && label->text == text) {
        const float x = CanvasSpace::areaOf(object, label->size).center().x - CanvasSpace::reference.x / 2;
        if (!best || std::abs(x) < std::abs(*best)) {
            best = x;
        }
    }
    for (const auto& child : object.children()) {
        nearestIn(*child, text, best);
    }
}

} // namespace

std::optional<float> LabelAim::offset(Engine& engine, std::string_view text) {
    std::optional<float> best;
    for (const Canvas* canvas : UiHitTest::overlayCanvases(engine)) {
        nearestIn(canvas->gameObject(), text, best);
    }
    return best;
}

float LabelAim::lookAxis(float offsetPixels) { return std::clamp(offsetPixels / fullTurnPixels, -mostAxis, mostAxis); }

} // namespace engine
