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
};

} // namespace engine
