#include "platform/input/UiHitTest.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Scene.h"
#include "platform/input/CanvasSpace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
const T* live(const GameObject& object) {
    const T* c = object.getComponent<T>();
    return c != nullptr && c->isActiveAndEnabled() ? c : nullptr;
}
} // namespace

void UiHitTest::collectCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (Canvas* canvas = object.getComponent<Canvas>(); canvas != nullptr && canvas->isActiveAndEnabled()) {
        if (canvas->mode == Canvas::Mode::ScreenOverlay) {
            out.push_back(canvas);
        }
        return;
    }
    for (const auto& child : object.children()) {
        collectCanvases(*child, out);
    }
}

std::vector<Canvas*> UiHitTest::overlayCanvases(Engine& engine) {
    std::vector<Canvas*> out;
    // The persistent scene's overlays (loading screens, adverts) come after the level's, so
    // they lie on top when the sort orders tie.
    for (Scene* scene : {&engine.scenes().active(), &engine.scenes().persistent()}) {
        for (const auto& root : scene->roots()) {
            collectCanvases(*root, out);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

std::optional<Rect> UiHitTest::catchArea(const GameObject& object) {
    if (const auto* s = live<Selectable>(object)) return CanvasSpace::areaOf(object, s->size);
    if (const auto* i = live<Image>(object)) return CanvasSpace::areaOf(object, i->size);
    return std::nullopt;
}

void UiHitTest::topmostIn(const GameObject& object, Vec2 point, const GameObject*& top) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto area = catchArea(object); area && area->contains(point)) {
        top = &object;
    }
    for (const auto& child : object.children()) {
        topmostIn(*child, point, top);
    }
}

Selectable* UiHitTest::liveControlOn(const GameObject& object) {
    Selectable* s = object.getComponent<Selectable>();
    return s != nullptr && s->isActiveAndEnabled() ? s : nullptr;
}

Selectable* UiHitTest::controlAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint) {
    const GameObject* top = nullptr;
    for (const Canvas* canvas : canvases) {
        topmostIn(canvas->gameObject(), canvasPoint, top);
    }
    for (const GameObject* o = top; o != nullptr; o = o->parent()) {
        if (Selectable* control = liveControlOn(*o)) {
            return control->interactable ? control : nullptr;
        }
    }
    return nullptr;
}

} // namespace engine
