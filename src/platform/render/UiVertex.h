#pragma once

namespace engine {

// One corner of a UI triangle: position (window pixels for overlays, world units for world-space
// canvases), atlas texture coordinates and colour. Solid shapes sample the atlas's white texels.
struct UiVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

} // namespace engine
