#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteLook.h"

namespace engine {

// A flat quad centred on its object that always faces the camera: blood, explosions, the glow
// around an orb. `size` is in world units, times the object's scale.
class Billboard : public Behaviour {
public:
    Color color = Color::white();
    Vec2 size{1, 1};
    SpriteShape shape = SpriteShape::Square;
    SpriteBlend blend = SpriteBlend::Alpha;
};

} // namespace engine
