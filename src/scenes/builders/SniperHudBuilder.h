#pragma once

#include "scenes/SniperLevelsContent.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

struct SniperGameplayParts;

// The overlay of the "Gameplay" scene: the level's clock and count, the touch controls, the
// scope's overlay, the indicator templates, and the pause, completion, failure and loading
// screens with the level manager's buttons.
class SniperHudBuilder {
public:
    static void build(engine::Scene& scene, const SniperLevelsContent& content, SniperGameplayParts& parts);

    SniperHudBuilder() = delete;

private:
    // The scope's magnification steps the slider passes through (its 0 is the scope put away).
    static constexpr int zoomSteps = 3;

    static void buildControls(engine::GameObject& canvas, SniperGameplayParts& parts);
    static void buildZoomSlider(engine::GameObject& group, SniperGameplayParts& parts);
    static void buildIndicators(engine::GameObject& canvas, SniperGameplayParts& parts);
    static void buildPanels(engine::GameObject& canvas, const SniperLevelsContent& content, SniperGameplayParts& parts);
    static engine::GameObject& panel(engine::GameObject& canvas, const std::string& name, const std::string& title,
                                     const SniperLevelsContent& content);
    static void touchButton(engine::GameObject& group, const std::string& name, std::string_view control,
                            float x, float y, float size, const std::string& caption);
};

} // namespace vantrel
