#pragma once

#include "scenes/ChapterContent.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

// The ground a chapter is played on: the sky, fog and sun of its look, and the floor, the
// boundary walls, the buildings, the crates and the cover of its arena, each a lit box with a
// static collider, tagged so bullets leave holes in it. Bullets ring on the steel cover blocks
// and knock on everything else as stone.
class ArenaBuilder {
public:
    static void build(engine::Scene& scene, const ChapterContent& content);

    // Tag of scenery that takes bullet holes, spelled as the game has always spelled it.
    static constexpr const char* sceneryTag = "enviroment";
    static constexpr const char* stoneSound = "impact stone";
    static constexpr const char* metalSound = "impact metal";

    ArenaBuilder() = delete;

private:
    static void buildLook(engine::Scene& scene, const ChapterContent::Look& look);
    static void buildBoundary(engine::GameObject& arena, const ChapterContent::Arena& content);
    static void buildGroup(engine::GameObject& arena, const std::string& name, const ChapterContent::BoxGroup& group,
                           bool givesCover = false, const char* surface = stoneSound);
    static void buildProps(engine::GameObject& arena, const std::vector<ChapterContent::PropGroup>& props);
    static engine::GameObject& box(engine::GameObject& parent, const std::string& name, const ChapterContent::Box& box,
                                   engine::Color color, const char* surface = stoneSound);
};

} // namespace vantrel
