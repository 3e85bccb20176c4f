#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/builders/ChapterSceneParts.h"

namespace engine {
class GameObject;
class Image;
class Scene;
} // namespace engine

namespace vantrel {

// The mission HUD of a chapter scene: the on-screen controls, shown as icons, (the level's player-controls
// object), the enemy counter, the ammunition, health and clock read-outs, the markers that show
// where hits come from, and the templates the stages copy: the enemy marker and arrow and the
// objective dialog.
class MissionHudBuilder {
public:
    static void build(engine::Scene& scene, const ChapterContent::Texts& texts, ChapterSceneParts& parts);
    // The read-outs of the player, once he is built.
    static void connectPlayer(const ChapterSceneParts& parts);

    MissionHudBuilder() = delete;

private:
    static void buildControls(engine::GameObject& canvas, ChapterSceneParts& parts);
    static void touchButton(engine::GameObject& group, const std::string& name, std::string_view control,
                            engine::Vec2 at, float size, const std::string& sprite, const std::string& caption);
    // An Image named "Icon" showing the icon set's `sprite`.
    static engine::Image& icon(engine::GameObject& parent, engine::Vec2 at, float side, const std::string& sprite);
    static void buildReadouts(engine::GameObject& canvas, const ChapterContent::Texts& texts, ChapterSceneParts& parts);
    static void buildWeaponSwitch(engine::GameObject& canvas, const ChapterContent::Texts& texts,
                                  ChapterSceneParts& parts);
    static void buildHitMarkers(engine::GameObject& canvas, ChapterSceneParts& parts);
    static void buildIndicatorTemplates(engine::GameObject& canvas, ChapterSceneParts& parts);
    static void buildObjectiveDialog(engine::GameObject& canvas, const ChapterContent::Texts& texts,
                                     ChapterSceneParts& parts);
};

} // namespace vantrel
