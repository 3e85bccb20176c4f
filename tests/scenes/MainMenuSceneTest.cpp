/*
 * Opens the main menu as the build list's first scene and checks what it leaves in the saved
 * values: the starting coins, and the chapter and level that the play button opens. Values are
 * written before the scene loads, and frames are run after each load or tap so that the game can
 * react.
 */
#include "scenes/RainSceneFixture.h"

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

class StandInMainMenu : public RainSceneFixture {
protected:
    // Has to lie on the play button as the menu lays it out.
    static constexpr engine::Vec2 playButton{960, 400};
};

TEST_F(StandInMainMenu, IsTheFirstSceneAndGrantsTheStarterKitOnce) {
    ASSERT_EQ(engine.scenes().sceneName(0), "VantrelMainMenu");
    ASSERT_EQ(engine.scenes().sceneName(1), rainScene);
    engine.scenes().loadScene(0);
    runFrames(2);
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 300);
    EXPECT_EQ(find("Coins").getComponent<engine::Text>()->text, "300");

    // Loading again with the same saved values must add nothing: 300 stays 300, not 600.
    engine.scenes().loadScene(0);
    runFrames(2);
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 300) << "the first run happens once per installation";
}

TEST_F(StandInMainMenu, PlayChoosesChapterZeroAndOpensItAtItsSelectedLevel) {
    // Starts from another chapter, so the 0 read later can only come from the press. Level 2
    // likewise differs from the first level.
    raw().setInt(PrefKeys::chapterIndex, 4);
    ChapterTable::find(0)->setSelectedLevel(2);
    engine.scenes().loadScene(0);
    runFrames(2);
    tap(playButton);
    runFrames(1);
    EXPECT_EQ(raw().getInt(PrefKeys::chapterIndex), 0);
    EXPECT_EQ(Vantrel_GameConstants::getChapterSelected(), 0);
    ASSERT_EQ(engine.scenes().active().name(), rainScene);
    EXPECT_TRUE(manager().GameLevels[2]->activeSelf());
}

} // namespace
} // namespace vantrel::testing
