#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Headless runs: draws nothing and costs nothing; the UI's logic runs without it.
class NullRenderer final : public Renderer {
public:
    void render(Engine&) override {}
};

} // namespace engine
