#pragma once

#include "platform/core/Behaviour.h"

namespace vantrel {

// Puts a decal (a poster, a scorch mark, a sign) onto the surface ahead of it, once, before its
// first frame: a ray along the object's forward finds the surface within `reach`, the object
// moves to `gap` units before it and turns to lie flat on it (its up along the surface's
// normal, the way a Decal lies). Nothing within reach: it stays where it was placed.
class SurfaceSnap : public engine::Behaviour {
public:
    float gap = 0.05f;
    float reach = 10;

    void onStart() override;
    // Does the move now; false when no surface is within reach.
    bool snap();
};

} // namespace vantrel
