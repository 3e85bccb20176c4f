// The player's disk stops taking writes during play: the game goes on, says so on screen in every
// scene, and stops saying so once a save gets through again.
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/prefs/DiskRefusesWrites.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/RenderList.h"
#include "platform/ui/Canvas.h"
#include "scenes/RainSceneFixture.h"
#include "scenes/runtime/SaveFailureNotice.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantrel::testing {
namespace {

constexpr const char* mainMenuScene = "VantrelMainMenu";

class SaveFailureNoticeTest : public RainSceneFixture {
protected:

    void SetUp() override {
        RainSceneFixture::SetUp();
        fileStore = engine::SettingsStore::openFile(folder / "settings.sqlite3");
        engine::SettingsStore::setActive(fileStore.get());
        SaveFailureNotice::install(engine);
    }
    void TearDown() override {
        RainSceneFixture::TearDown();
        fileStore.reset();
    }

    // What the renderer would draw this frame, not merely a flag.
    bool noticeDrawn() {
        const engine::GameObject* notice = SaveFailureNotice::find(engine)->notice.get();
        for (const engine::Canvas* canvas : engine::RenderList::collect(engine).overlays) {
            if (&canvas->gameObject() == notice) {
                return true;
            }
        }
        return false;
    }

    engine::testing::TempFolder folder;
    engine::LogCapture log;
    std::unique_ptr<engine::SettingsStore> fileStore;
};

TEST_F(SaveFailureNoticeTest, ShowsInEverySceneWhileSavesFailAndGoesOnceOneSucceeds) {
    engine.scenes().loadScene(rainScene);
    runFrames(2);
    ASSERT_FALSE(noticeDrawn());

    {
        engine::testing::DiskRefusesWrites full;
        // The main menu's first visit sets up a new player's keys: writes the disk refuses.
        engine.scenes().loadScene(mainMenuScene);
        runFrames(2);
    }
    ASSERT_EQ(engine.scenes().active().name(), mainMenuScene) << "the failed save did not stop the game";
    EXPECT_EQ(Vantrel_GameConstants::getCash(), 300) << "the value stays in memory";
    EXPECT_TRUE(noticeDrawn()) << "the menu shows the notice its save raised";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, (folder / "settings.sqlite3").string()));

    engine.scenes().loadScene(rainScene);
    runFrames(2);
    EXPECT_TRUE(noticeDrawn()) << "nothing has been saved since: still shown after another load";

    Vantrel_GameConstants::setCash(Vantrel_GameConstants::getCash() + 1);
    runFrames(1);
    EXPECT_FALSE(noticeDrawn()) << "the next change saved everything";
    EXPECT_FALSE(fileStore->saveFailing());
    EXPECT_EQ(fileStore->getInt(PrefKeys::cash), 301);
}

} // namespace
} // namespace vantrel::testing
