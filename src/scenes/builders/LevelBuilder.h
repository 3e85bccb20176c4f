#pragma once

#include "scenes/ChapterContent.h"
#include "scenes/builders/ChapterSceneParts.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

class ForestLevelScript;

// The patrol routes and the levels of a chapter scene: each level (off) with its player spawn,
// its enemy templates, its stages (off) with their enemy slots, and its mission clock if it
// carries one, wired into the mission manager in level order.
class LevelBuilder {
public:
    static void buildRoutes(engine::Scene& scene, const ChapterContent& content, ChapterSceneParts& parts);
    static void buildLevels(engine::Scene& scene, const ChapterContent& content, const ChapterSceneParts& parts);

    LevelBuilder() = delete;

private:
    static void buildLevel(engine::GameObject& levels, int index, const ChapterContent::Level& content,
                           const ChapterSceneParts& parts);
    static void buildStage(engine::GameObject& levelObject, ForestLevelScript& level, int index,
                           const ChapterContent::Stage& content, const ChapterSceneParts& parts);
};

} // namespace vantrel
