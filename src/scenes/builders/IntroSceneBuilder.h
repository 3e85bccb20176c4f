#pragma once

#include "scenes/IntroContent.h"

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace vantrel {

// The intro cut-scene of the start-up chain: the conversation typed into a chat panel, the
// scene's timeline, and the skip button that shows after a while and goes on to the main menu
// (granting the first-run starter kit on the way).
class IntroSceneBuilder {
public:
    static void build(engine::Scene& scene, const IntroContent& content);

    IntroSceneBuilder() = delete;

private:
    // A chat row template: the speaker's picture on its side, the name over the typed line.
    static engine::GameObject& rowTemplate(engine::GameObject& parent, const char* name, bool right,
                                           const MenuColors& colors);
};

} // namespace vantrel
