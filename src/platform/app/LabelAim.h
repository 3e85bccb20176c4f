#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Engine;

// How a player turns to look at a label on the screen, such as an enemy's marker: the shown
// overlay label reading a text, the one nearest the middle of the view, and the look axis that
// turns the view towards it. Only what is on the screen counts, never the objects behind it.
class LabelAim {
public:
    // Reference pixels (1920 wide) from the middle of the view to the nearest shown overlay
    // label reading exactly `text`, positive to the right; none when no such label is shown.
    static std::optional<float> offset(Engine& engine, std::string_view text);
    // The horizontal look axis that turns a label `offsetPixels` off the middle towards it:
    // as much as a thumb would, less as it comes close, so the view settles on it.
    static float lookAxis(float offsetPixels);

    // Pixels for a full turn of the axis, and the most it is pushed.
    static constexpr float fullTurnPixels = 100;
    static constexpr float mostAxis = 1;

    LabelAim() = delete;
};

} // namespace engine
