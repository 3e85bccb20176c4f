#pragma once

namespace engine {

// What the engine's fixed step drives: the physics world, which reports its contacts to the
// behaviours itself.
class PhysicsStepper {
public:
    virtual ~PhysicsStepper() = default;
    virtual void step(float seconds) = 0;
};

} // namespace engine
