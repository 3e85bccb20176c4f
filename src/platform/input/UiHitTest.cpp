/*
 * Finds which object catches a press at a canvas point, and from that object the control or scroll
 * view the press belongs to. The canvases are walked bottom first and each tree from parent to
 * child, and a later hit overwrites an earlier one, so what remains at the end is the topmost. The
 * control and scroll view lookups both start from that single object and climb its parents.
 * Nothing is kept between calls, so the answer rests on the order of the canvas list passed in,
 * which overlayCanvases produces.
 */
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

// A RichText has no flag to consult here, so it counts as interactable; liveControlOn has already
// dropped those without links.
bool interactable(const Behaviour& control) {
    if (const auto* s = dynamic_cast<const Selectable*>(&control)) return s->interactable;
    return dynamic_cast<const RichText*>(&control) != nullptr;
}
} // namespace

// The search starts at the parent, so a canvas on the object itself does not count. A disabled
// canvas further up is passed over, and a canvas below it then stands on its own.
bool UiHitTest::insideLiveCanvas(const GameObject& object) {
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        if (live<Canvas>(*up) != nullptr) {
            return true;
        }
    }
    return false;
}

// The indices are gathered from the object up to its root and then reversed. The second child of
// the third root gives {2, 1}.
std::vector<std::size_t> UiHitTest::treePlace(const GameObject& object) {
    std::vector<std::size_t> place;
    const GameObject* at = &object;
    for (const GameObject* up = at->parent(); up != nullptr; at = up, up = up->parent()) {
        const auto& siblings = up->children();
        place.push_back(static_cast<std::size_t>(
            std::find_if(siblings.begin(), siblings.end(), [at](const auto& c) { return c.get() == at; }) - siblings.begin()));
    }
    const auto& roots = at->scene().roots();
    place.push_back(static_cast<std::size_t>(
        std::find_if(roots.begin(), roots.end(), [at](const auto& c) { return c.get() == at; }) - roots.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

std::vector<Canvas*> UiHitTest::overlayCanvases(Engine& engine) {
    // The persistent scene's overlays (loading screens, adverts) come after the level's, so
    // they lie on top when the sort orders tie; within a scene, in tree order.
    struct Entry {
        Canvas* canvas;
        int scene;
        std::vector<std::size_t> place;
    };
    const Scene* scenes[] = {&engine.scenes().active(), &engine.scenes().persistent()};
    std::vector<Entry> found;
    for (Canvas* canvas : Canvas::live(engine)) {
        const GameObject& object = canvas->gameObject();
        const auto scene = std::find(std::begin(scenes), std::end(scenes), &object.scene());
        // A nested canvas is left out because topmostIn already reaches it through the outer
        // canvas's children; listing it too would walk it twice and give it a place of its own in
        // the order.
        if (canvas->mode != Canvas::Mode::ScreenOverlay || scene == std::end(scenes) || insideLiveCanvas(object)) {
            continue;
        }
        found.push_back({canvas, static_cast<int>(scene - std::begin(scenes)), treePlace(object)});
    }
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) return a.canvas->sortOrder < b.canvas->sortOrder;
        if (a.scene != b.scene) return a.scene < b.scene;
        // Places compare index by index, so {0, 2} comes before {1}, and a parent {1} before its
        // child {1, 0}.
        return a.place < b.place;
    });
    std::vector<Canvas*> out;
    out.reserve(found.size());
    for (const Entry& e : found) {
        out.push_back(e.canvas);
    }
    return out;
}

// The first live component in this order decides the area alone. On an object with both a
// Selectable and an Image, the Selectable's size counts, even if the Image is larger.
std::optional<Rect> UiHitTest::catchArea(const GameObject& object) {
    if (const auto* s = live<Selectable>(object)) return CanvasSpace::areaOf(object, s->size);
    if (const auto* v = live<ScrollRect>(object)) return CanvasSpace::areaOf(object, v->size);
    if (const auto* i = live<Image>(object)) return CanvasSpace::areaOf(object, i->size);
    if (const auto* r = live<RichText>(object); r != nullptr && r->hasLinks()) return CanvasSpace::areaOf(object, r->size);
    return std::nullopt;
}

// Carries the best hit so far in `top` and replaces it whenever a later object contains the point.
// A child is tested even when its parent misses the point, since children may stick out; only an
// inactive object or a scroll view cuts off its subtree.
void UiHitTest::topmostIn(const GameObject& object, Vec2 point, const GameObject*& top) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const auto area = catchArea(object); area && area->contains(point)) {
        top = &object;
    }
    // What a scroll view holds is only there inside its viewport.
    const auto* view = live<ScrollRect>(object);
    // The view's own size is measured again because catchArea may have answered with a Selectable
    // on the same object.
    if (view != nullptr && !CanvasSpace::areaOf(object, view->size).contains(point)) {
        return;
    }
    for (const auto& child : object.children()) {
        topmostIn(*child, point, top);
    }
}

// Asks for the Selectable before the RichText, as catchArea does, so the control returned is the
// one whose size caught the point.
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
            // A live control that is not interactable ends the climb, so an interactable one
            // further up does not get the press instead.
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
