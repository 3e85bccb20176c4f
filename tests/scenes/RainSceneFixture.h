#pragma once

#include "missions/ForestLevelManagerScript.h"
#include "missions/ForestLevelScript.h"
#include "missions/levelTriggerObjectScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kits/touch/Controls.h"
#include "store/StoreFixture.h"

#include <vector>

namespace vantrel::testing {

// The game's real build list with its shipped content, on a headless engine over an in-memory
// store, stepped at 60 frames a second.
class RainSceneFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr const char* rainScene = "rainGame Scene";

    engine::Engine engine{0x5eed};

    void SetUp() override;
    void TearDown() override;

    // Chapter 0 chosen at `level`, as the chapter map leaves it, and its scene's first frame run.
    void playChapter0(int level);
    void run(float seconds);
    void runFrames(int frames);
    // From the level's set-up until the player has control and the pistol in hand.
    void runUntilArmed();

    engine::touch::Controls& controls();
    // A finger down and up again at `at` (reference pixels), one frame each.
    void tap(engine::Vec2 at);
    ForestLevelManagerScript& manager() const;
    ForestLevelScript& level() const;
    levelTriggerObjectScript* stage() const;
    engine::GameObject& player() const;
    engine::GameObject& find(const char* name) const;
    // Enemies of the current stage whose health is above 0.
    std::vector<engine::GameObject*> livingEnemies() const;
    // Turns the player's view onto the middle of `enemy`'s body.
    void aimAt(const engine::GameObject& enemy);
};

} // namespace vantrel::testing
