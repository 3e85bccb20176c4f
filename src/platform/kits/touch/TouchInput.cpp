/*
 * Builds one set of controls per frame on first demand and hands out that same set for the rest of
 * the frame. controls() compares frame numbers and calls rebuild, which empties the set, feeds the
 * on-screen controls and then the desktop mapping, and lets afterBuild change the result. Controls
 * reach the list through add, either by themselves or by the scan made when the kit is enabled.
 */
#include "platform/kits/touch/TouchInput.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/TouchControl.h"

#include <algorithm>

namespace engine::touch {

Controls& TouchInput::controls() {
    const std::int64_t frame = time().frameCount();
    if (frame != builtForFrame_) {
        // Marked before building, so a feed or afterBuild that asks for the controls gets the set
        // in progress instead of starting another rebuild without end.
        builtForFrame_ = frame;
        rebuild();
    }
    return controls_;
}

const Controls& TouchInput::of(Engine& engine) {
    static const Controls none;
    TouchInput* kit = find(engine);
    return kit != nullptr ? kit->controls() : none;
}

void TouchInput::rebuild() {
    controls_.beginFrame();
    feedSources();
    if (afterBuild) {
        afterBuild(controls_);
    }
}

void TouchInput::feedSources() {
    if (!source_) {
        source_ = InputSource::find(engine());
    }
    InputSource* source = source_.get();
    // The frame then stays as empty as beginFrame left it, but afterBuild still runs and can fill
    // it.
    if (source == nullptr) {
        return;
    }
    std::erase_if(onScreen_, [](const Ref<TouchControl>& c) { return !c; });
    // A control's feed may switch objects on or off; walk a snapshot, kept to spare an
    // allocation a frame (a feed never rebuilds this frame's controls again).
    feeding_.assign(onScreen_.begin(), onScreen_.end());
    for (const Ref<TouchControl>& c : feeding_) {
        // Checked at the moment of feeding, since a control fed earlier in this walk may have
        // switched this one off or destroyed it.
        if (c && c->isActiveAndEnabled()) {
            c->feed(source->state, engine().screen(), controls_);
        }
    }
    desktop.feed(source->state, time().unscaledDeltaTime(), controls_);
}

void TouchInput::onEnable() { adoptLiveControls(); }

void TouchInput::adoptLiveControls() {
    // Controls that went live before the kit existed could not join it.
    for (Scene* scene : {&engine().scenes().persistent(), &engine().scenes().active()}) {
        for (const auto& root : scene->roots()) {
            for (TouchControl* c : root->getComponentsInChildren<TouchControl>()) {
                if (c->isActiveAndEnabled()) {
                    add(*c);
                }
            }
        }
    }
}

void TouchInput::add(TouchControl& control) {
    // A control can arrive both by its own onEnable and by the scan; listed twice, it would be fed
    // twice and its axes would double.
    const auto known = std::find_if(onScreen_.begin(), onScreen_.end(),
                                    [&control](const Ref<TouchControl>& c) { return c.get() == &control; });
    if (known == onScreen_.end()) {
        onScreen_.emplace_back(control);
    }
}

void TouchInput::remove(const TouchControl& control) {
    std::erase_if(onScreen_, [&control](const Ref<TouchControl>& c) { return !c || c.get() == &control; });
}

std::size_t TouchInput::onScreenCount() const {
    return static_cast<std::size_t>(std::count_if(onScreen_.begin(), onScreen_.end(),
                                                  [](const Ref<TouchControl>& c) { return static_cast<bool>(c); }));
}

TouchInput* TouchInput::find(Engine& engine) {
    for (Scene* scene : {&engine.scenes().persistent(), &engine.scenes().active()}) {
        for (const auto& root : scene->roots()) {
            // Looks at root objects only, and passes over one about to be destroyed so that
            // install does not return a kit on its way out.
            if (auto* kit = root->getComponent<TouchInput>(); kit != nullptr && !root->destroyRequested()) {
                return kit;
            }
        }
    }
    return nullptr;
}

TouchInput& TouchInput::install(Engine& engine) {
    if (TouchInput* existing = find(engine)) {
        return *existing;
    }
    return InputSource::install(engine).gameObject().addComponent<TouchInput>();
}

} // namespace engine::touch
