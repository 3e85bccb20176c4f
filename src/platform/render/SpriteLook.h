#pragma once

namespace engine {

// The outline of a flat quad: square, a round mark with a crisp edge (a bullet hole), or a soft
// disc that fades from its centre (smoke, blood, glows). Made in the shader: no texture files.
enum class SpriteShape { Square, Round, Soft };

// How a quad mixes with what is behind it: over it by its alpha, or added to it (fire, sparks,
// glows), which needs no sorting.
enum class SpriteBlend { Alpha, Additive };

} // namespace engine
