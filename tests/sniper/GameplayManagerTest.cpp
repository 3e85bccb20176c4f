/*
 * Starts a small gameplay scene with a given mode and stored level choices, then checks which
 * objects were switched on, what the caption says and whether a warning was logged. The choices
 * have to be stored before the scene is loaded, because the manager acts on them as the scene
 * starts. One frame is stepped after loading, and the results are read after that.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "sniper/GameplayManager.h"
#include "store/GameConstants.h"
#include "store/StoreFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using SniperStore = GameConstants;

struct StartCase {
    const char* name;
    int mode;
    int sniperSelected;
    int assaultSelected;
    std::vector<std::string> shown;  // objects switched on, in scene order
    const char* caption;
    bool warns;
};

// A gameplay scene in miniature: two sub-mode groups, three sniper and two assault levels, all
// off, and the caption.
class GameplayStart : public StoreTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void TearDown() override {
        // The mode is static and outlives the test, so it is put back to 0 for whatever runs next.
        SniperStore::modeSelected = 0;
        StoreTest::TearDown();
    }

    engine::Engine engine;
    std::vector<engine::GameObject*> all;
    engine::Text* caption = nullptr;

    void start() {
        // Runs when the scene is loaded, not here, so the list of objects and the caption are
        // filled in by the load.
        engine.scenes().addScene("Gameplay", [this](engine::Scene& s) {
            auto off = [&](const std::string& name) {
                engine::GameObject& o = s.createObject(name);
                o.setActive(false);
                // Creation order is the order in which the shown names are compared, so a group
                // has to be created before its levels.
                all.push_back(&o);
                return engine::Ref<engine::GameObject>(&o);
            };
            caption = &s.createObject("LevelText").addComponent<engine::Text>();
            // A marker text: finding it unchanged afterwards shows that the manager left the
            // caption alone.
            caption->text = "as built";
            auto& manager = s.createObject("GameplayManager").addComponent<GameplayManager>();
            manager.LevelText = caption;
            manager.LevelTypes = {off("SniperGroup"), off("AssaultGroup")};
            manager.SniperLevels = {off("Sniper0"), off("Sniper1"), off("Sniper2")};
            manager.AssaultLevels = {off("Assault0"), off("Assault1")};
        });
        engine.scenes().loadScene("Gameplay");
        engine.step(1.0f / 60);
    }
    std::vector<std::string> shownObjects() const {
        std::vector<std::string> out;
        for (const engine::GameObject* o : all) {
            if (o->activeSelf()) {
                out.push_back(o->name());
            }
        }
        return out;
    }
};

TEST_P(GameplayStart, SwitchesOnTheSubModeAndItsChosenLevelAndNamesIt) {
    const StartCase& c = GetParam();
    SniperStore::modeSelected = c.mode;
    SniperStore::setSniperLevelSelected(c.sniperSelected);
    SniperStore::setAssaultLevelSelected(c.assaultSelected);
    // In place before the start, because the warning is logged while the scene starts.
    engine::LogCapture log;
    start();
    EXPECT_EQ(shownObjects(), c.shown);
    EXPECT_EQ(caption->text, c.caption);
    EXPECT_EQ(log.contains(engine::LogLevel::Warning, "the stored \"SniperLevelSelected\" is 7"), c.warns);
}

// Choices count from 0 and captions from 1, so sniper choice 2 switches on Sniper2 and reads
// "Sniper Level: 3". The second row stores different choices for the two modes, which shows that
// mode 1 reads the assault one. A choice of 7 is past the three sniper levels, 0 to 2. The names
// become part of the test names, so they hold letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Table, GameplayStart,
    ::testing::Values(StartCase{"SniperLevel2", 0, 2, 1, {"SniperGroup", "Sniper2"}, "Sniper Level: 3", false},
                      StartCase{"AssaultLevel1", 1, 2, 1, {"AssaultGroup", "Assault1"}, "Assault Level: 2", false},
                      StartCase{"ModeTwoShowsNothing", 2, 0, 0, {}, "as built", false},
                      // A damaged selection: the group, no level, and a warning naming the key.
                      StartCase{"SelectionPastTheLevels", 0, 7, 0, {"SniperGroup"}, "as built", true}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace vantrel::testing
