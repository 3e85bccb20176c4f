/*
 * Turns touches into clicks, slider values and scrolling, keeping one Press per finger from the
 * moment it lands until it lifts. An update handles the touches first, then the wheel, and then
 * works out the pressed and hovered looks, so a lifted finger's widget loses its pressed look in
 * the same update. Targets are hit-tested again as the finger goes on, which decides whether
 * lifting will click. Widgets are held through Ref and tested before use, because one may
 * disappear in the middle of a press.
 */
#include "platform/input/UiPointer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/CanvasSpace.h"
#include "platform/input/InputState.h"
#include "platform/input/RichTextLinks.h"
#include "platform/input/UiHitTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace engine {

void UiPointer::update(Engine& engine, const InputState& input) {
    update(UiHitTest::overlayCanvases(engine), input, engine.screen());
}

void UiPointer::update(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen) {
    // Presses whose finger is gone without an end (state reset) end quietly.
    std::erase_if(presses_, [&input](const Press& p) { return !input.hasTouch(p.fingerId); });

    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& touch = input.touch(i);
        const Vec2 point = CanvasSpace::fromScreen(touch.position, screen);
        if (touch.phase == TouchPhase::Began) {
            // A finger id seen again is a new finger, even if the old one's end went unseen.
            std::erase_if(presses_, [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
            // Both the control and the scroll view are remembered, since at landing it is still
            // open whether the finger will click or scroll.
            begin(touch.fingerId, UiHitTest::controlAt(canvases, point), UiHitTest::scrollViewAt(canvases, point), point,
                  screen);
            continue;
        }
        const auto press = std::find_if(presses_.begin(), presses_.end(),
                                        [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
        if (press == presses_.end()) {
            continue;
        }
        // begin stores a press only with a target or a scroll view, so when both are empty the
        // widgets have gone away and nothing is left to act on.
        if (!press->target && !press->scroll) {
            presses_.erase(press);
            continue;
        }
        if (touch.phase == TouchPhase::Moved) {
            follow(*press, point);
        }
        // This comes after follow, so a move that has just become a drag already counts as not
        // over its target, and lifting later on the same button does not click it.
        press->over = !press->dragging && press->target && UiHitTest::controlAt(canvases, point) == press->target.get();
        if (touch.phase == TouchPhase::Moved) {
            if (auto* slider = dynamic_cast<Slider*>(press->target.get())) {
                drag(*slider, point);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // The press is copied and erased before finish runs. A click may lead to a call such
            // as cancelAll, which changes presses_ and would leave the iterator dangling.
            Press done = *press;
            presses_.erase(press);
            finish(done, touch.phase == TouchPhase::Ended && done.over, point, screen);
        }
    }
    wheel(canvases, input, screen);
    refreshPressedLooks();
    refreshHover(canvases, input, screen);
}

void UiPointer::begin(int fingerId, Behaviour* control, ScrollRect* scroll, Vec2 point, const Screen& screen) {
    auto* slider = dynamic_cast<Slider*>(control);
    if (slider != nullptr) {
        // Without a scroll view follow returns at once, so the press never turns into a scroll
        // drag and the slider keeps receiving the moves.
        scroll = nullptr;
    }
    if (control == nullptr && scroll == nullptr) {
        return;
    }
    std::string link;
    if (const auto* rich = dynamic_cast<const RichText*>(control)) {
        link = RichTextLinks::linkAt(*rich, point, screen);
    }
    // The landing point is stored twice: `start` stays put for measuring the threshold, while
    // `last` advances with each scroll step.
    presses_.push_back({fingerId, Ref<Behaviour>(control), true, Ref<ScrollRect>(scroll), point, point, false, std::move(link)});
    if (slider != nullptr) {
        drag(*slider, point);
    }
}

// Until the threshold is reached `last` stays at the landing point, so the first scroll step makes
// up the whole distance: 12 units do nothing, and 21 units then scroll by 21, not 9. Once
// dragging, a press stays a drag even if the finger returns to its start.
void UiPointer::follow(Press& press, Vec2 point) {
    if (!press.scroll) {
        return;
    }
    if (!press.dragging && (point - press.start).length() < dragThreshold) {
        return;
    }
    press.dragging = true;
    press.scroll->scrollBy(point - press.last);
    press.last = point;
}

void UiPointer::wheel(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen) {
    if (input.wheel() == 0 || input.pointerLocked()) {
        return;
    }
    ScrollRect* view = UiHitTest::scrollViewAt(canvases, CanvasSpace::fromScreen(input.mousePosition(), screen));
    if (view == nullptr) {
        return;
    }
    // Turning the wheel away from the player goes back towards the top (or the left).
    const float steps = input.wheel() * view->wheelStep;
    // With a wheelStep of 40, a wheel value of 2 scrolls a vertical view by {0, -80} and any other
    // by {80, 0}.
    view->scrollBy(view->vertical ? Vec2{0, -steps} : Vec2{steps, 0});
}

// Being over a RichText only means being inside its box, so the link under the lifting point is
// looked up again and compared with the one from landing. A slider needs nothing here, as its
// value was set while it was dragged.
void UiPointer::finish(Press& press, bool overTarget, Vec2 point, const Screen& screen) {
    if (!overTarget || !press.target) {
        return;
    }
    if (auto* button = dynamic_cast<Button*>(press.target.get())) {
        button->click();
    } else if (auto* toggle = dynamic_cast<Toggle*>(press.target.get())) {
        toggle->click();
    } else if (auto* rich = dynamic_cast<RichText*>(press.target.get());
               rich != nullptr && !press.link.empty() && RichTextLinks::linkAt(*rich, point, screen) == press.link) {
        rich->clickLink(press.link);
    }
}

// A horizontal bar with x 100 and width 400 takes a point at x 300 as 0.5, and one at 600 as 1.25,
// clamped to 1. The tiny minimum size keeps a bar of no extent from dividing by zero.
void UiPointer::drag(Slider& slider, Vec2 point) {
    const Rect area = CanvasSpace::areaOf(slider.gameObject(), slider.size);
    const bool vertical = slider.vertical();
    const float along = vertical ? (point.y - area.y) / std::max(area.height, 1e-6f)
                                 : (point.x - area.x) / std::max(area.width, 1e-6f);
    slider.setNormalizedValue(std::clamp(along, 0.0f, 1.0f));
}

// Rebuilds the list of held widgets from all presses and compares it with the previous one. A
// button under two fingers therefore stays pressed until neither of them is over it.
void UiPointer::refreshPressedLooks() {
    std::vector<Ref<Selectable>> now;
    for (const Press& p : presses_) {
        // A slider stays held wherever its finger goes; the others only while it is over them.
        auto* s = dynamic_cast<Selectable*>(p.target.get());
        if (s != nullptr && (p.over || dynamic_cast<Slider*>(s) != nullptr)) {
            now.push_back(s);
        }
    }
    for (const Ref<Selectable>& old : pressedLooks_) {
        if (old && std::find(now.begin(), now.end(), old) == now.end()) {
            old->setPressed(false);
        }
    }
    for (const Ref<Selectable>& s : now) {
        s->setPressed(true);
    }
    pressedLooks_ = std::move(now);
}

void UiPointer::refreshHover(const std::vector<Canvas*>& canvases, const InputState& input, const Screen& screen) {
    Selectable* now = nullptr;
    if (input.hasMousePosition() && !input.pointerLocked()) {
        // A RichText under the pointer becomes null in this cast, so links never take the hover.
        now = dynamic_cast<Selectable*>(UiHitTest::controlAt(canvases, CanvasSpace::fromScreen(input.mousePosition(), screen)));
    }
    if (hovered_ && hovered_.get() != now) {
        hovered_->setHovered(false);
    }
    hovered_ = now;
    if (now != nullptr) {
        now->setHovered(true);
    }
}

// With no presses left, refreshPressedLooks releases every widget that still looked pressed.
// Fingers that are still down are ignored from here on until they land anew.
void UiPointer::cancelAll() {
    presses_.clear();
    refreshPressedLooks();
    if (hovered_) {
        hovered_->setHovered(false);
    }
    hovered_ = nullptr;
}

} // namespace engine
