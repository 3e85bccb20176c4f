#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/Mesh.h"

namespace engine {

// Draws one procedural shape at its object's world placement; the object's scale sizes it.
class MeshRenderer : public Behaviour {
public:
    MeshKind mesh = MeshKind::Box;
    Color color = Color::white();
    // Shown at its own colour whatever the light (a glowing pickup); still fogged, casts no shadow.
    bool emissive = false;
    // Into the sun's shadow map; ground that only receives shadows leaves it off.
    bool castShadows = true;
};

} // namespace engine
