#pragma once

namespace engine {

class Engine;

// Draws one frame of the engine's scenes: a view of them that changes nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Engine& engine) = 0;
};

} // namespace engine
