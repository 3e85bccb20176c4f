#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace vantrel {

// Tells the player, in every scene, that progress is not reaching the disk: two lines over the
// game while the preference store's saves fail, gone once a retry succeeds. Text only, so it
// never takes a press meant for the game beneath it.
class SaveFailureNotice : public engine::Behaviour {
public:
    static constexpr const char* headline = "PROGRESS CANNOT BE SAVED";
    static constexpr const char* detail = "The game keeps trying. Free some disk space or check the save folder.";

    // The overlay, on exactly while saves fail.
    engine::Ref<engine::GameObject> notice;

    // After every per-frame call, so a save that failed this frame shows in this frame's picture.
    void onLateUpdate() override;

    // Finds it, or builds it on a root of its own that survives every scene load.
    static SaveFailureNotice& install(engine::Engine& engine);
    static SaveFailureNotice* find(engine::Engine& engine);
};

} // namespace vantrel
