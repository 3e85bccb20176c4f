#pragma once

namespace engine::ads {

// Where the ads network places a banner on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace engine::ads
