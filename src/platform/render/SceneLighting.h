#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Atmosphere.h"

namespace engine {

// The sky, ambient light and fog of a whole scene: one per scene, anywhere in it. Without one
// the renderer uses the defaults of Atmosphere.
class SceneLighting : public Behaviour, public Atmosphere {};

} // namespace engine
