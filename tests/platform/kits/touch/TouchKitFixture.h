#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/kits/touch/Controls.h"
#include "platform/kits/touch/TouchInput.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace enginetest {

// An engine with the input and the touch kit installed and an empty overlay canvas, stepped one
// frame at a time with whatever the test fed into the input since the last frame.
class TouchKitFixture : public testing::Test {
protected:
    engine::Engine engine;
    engine::InputSource& source = engine::InputSource::install(engine);
    engine::InputState& input = source.state;
    engine::touch::TouchInput& kit = engine::touch::TouchInput::install(engine);
    engine::GameObject& canvas = makeCanvas();

    template <class T>
    T& widget(const std::string& name, engine::Vec2 at) {
        engine::GameObject& o = engine.createObject(name, &canvas);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o.addComponent<T>();
    }
    // Runs a frame and returns its controls; the input then starts the next frame.
    const engine::touch::Controls& frame() {
        engine.step(1.0f / 60);
        last_ = kit.controls();
        input.beginFrame();
        return last_;
    }

private:
    engine::GameObject& makeCanvas() {
        engine::GameObject& o = engine.createObject("HUD");
        o.addComponent<engine::Canvas>();
        return o;
    }
    engine::touch::Controls last_;
};

} // namespace enginetest
