#include "platform/input/UiHitTest.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Scene.h"
#include "platform/input/CanvasSpace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace engine {

namespace {
template <class T>
const T* live(const GameObject& object) {
    const T* c = object.getComponent<T>();
    return c != nullptr && c->isActiveAndEnabled() ? c : nullptr;
}

bool interactable(const Behaviour& control) {
    if (const auto* s = dynamic_cast<const Selectable*>(&control)) return s->interactable;
    return dynamic_cast<const RichText*>(&control) != nullptr;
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
    if (const auto* v = live<ScrollRect>(object)) return CanvasSpace::areaOf(object, v->size);
    if (const auto* i = live<Image>(object)) return CanvasSpace::areaOf(object, i->size);
    if (const auto* r = live<RichText>(object); r != nullptr && r->hasLinks()) return CanvasSpace::areaOf(object, r->size);
    return std::nullopt;
}

void UiHitTest::topmostIn(const GameObject& object, Vec2 point, const GameObject*& top) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto area = catchArea(object); area && area->contains(point)) {
        top = &object;
    }
    // What a scroll view holds is only there inside its viewport.
    const auto* view = live<ScrollRect>(object);
    if (view != nullptr && !CanvasSpace::areaOf(object, view->size).contains(point)) {
        return;
    }
    for (const auto& child : object.children()) {
        topmostIn(*child, point, top);
    }
}

Behaviour* UiHitTest::liveControlOn(const GameObject& object) {
    if (auto* s = object.getComponent<Selectable>(); s != nullptr && s->isActiveAndEnabled()) return s;
    if (auto* r = object.getComponent<RichText>(); r != nullptr && r->isActiveAndEnabled() && r->hasLinks()) return r;
    return nullptr;
}

const GameObject* UiHitTest::objectAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint) {
    const GameObject* top = nullptr;
    for (const Canvas* canvas : canvases) {
        topmostIn(canvas->gameObject(), canvasPoint, top);
    }
    return top;
}

Behaviour* UiHitTest::controlAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint) {
    for (const GameObject* o = objectAt(canvases, canvasPoint); o != nullptr; o = o->parent()) {
        if (Behaviour* control = liveControlOn(*o)) {
            return interactable(*control) ? control : nullptr;
        }
    }
    return nullptr;
}

ScrollRect* UiHitTest::scrollViewAt(const std::vector<Canvas*>& canvases, Vec2 canvasPoint) {
    for (const GameObject* o = objectAt(canvases, canvasPoint); o != nullptr; o = o->parent()) {
        if (auto* view = o->getComponent<ScrollRect>(); view != nullptr && view->isActiveAndEnabled()) {
            return view;
        }
    }
    return nullptr;
}

} // namespace engine
