#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/builders/ChapterSceneParts.h"

namespace engine {
class Button;
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

// The end-of-play panels of a chapter scene on their own overlay above the HUD: pause, failed
// and complete (with the reward screen), and the end-of-chapter message, wired into the mission
// manager. Their buttons call the manager's operations. Each is a MenuPanel of the scene's
// PanelStack.
class MissionPanelsBuilder {
public:
    static void build(engine::Scene& scene, const ChapterContent::Texts& texts, ChapterSceneParts& parts);

    static constexpr int sortOrder = 10;

    MissionPanelsBuilder() = delete;

private:
    using Operation = void (ForestLevelManagerScript::*)();

    static engine::GameObject& panel(engine::GameObject& canvas, const std::string& name, const std::string& title);
    static engine::Button& managerButton(engine::GameObject& panel, const std::string& name, engine::Vec2 at,
                                         const std::string& caption, const ChapterSceneParts& parts,
                                         Operation operation);
    static void buildCompletePanel(engine::GameObject& canvas, engine::GameObject& panel,
                                   const ChapterContent::Texts& texts, const ChapterSceneParts& parts);
    // The caption, this level's value and the achieved / not achieved star of one objective.
    static engine::Text& objectiveRow(engine::GameObject& panel, const std::string& name, float y,
                                      const std::string& caption, engine::Ref<engine::GameObject>& unComplete,
                                      engine::Ref<engine::GameObject>& complete);
    // A caption ending just left of `at` and the value label starting just right of it.
    static void captioned(engine::GameObject& panel, const std::string& name, engine::Vec2 at,
                          const std::string& caption, float fontSize, engine::Ref<engine::Text>& value);
    // A label whose text starts (left aligned) or ends (right aligned) at `edge`.
    static engine::Text& edgeLabel(engine::GameObject& panel, const std::string& name, engine::Vec2 edge,
                                   const std::string& text, float fontSize, engine::TextAlign align);
};

} // namespace vantrel
