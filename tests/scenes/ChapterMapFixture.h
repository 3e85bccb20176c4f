#pragma once

#include "frontend/LevelButtonScreen.h"
#include "frontend/Vantrel_ChapterSelectionScript.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/ChapterMapContent.h"
#include "store/StoreFixture.h"

#include <string>
#include <vector>

namespace vantrel::testing {

// The chapter map built from the shipped chapterMap.json into a small menu scene ("VantrelMainMenu":
// a canvas whose "ChapterMap" root holds the map), on a headless engine over an in-memory store,
// stepped at 60 frames a second. The build list also holds stand-in scenes named after chapters
// 0, 1, 3, 4, 5 and 6; chapter 2's "Forest Game Scene" is left out, as a chapter whose content
// has not landed.
class ChapterMapFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;
    static constexpr const char* menuScene = "VantrelMainMenu";
    static constexpr int missingChapter = 2;

    engine::Engine engine{0x5eed};
    ChapterMapContent content;
    engine::Ref<Vantrel_ChapterSelectionScript> map;
    engine::Ref<engine::GameObject> mapRoot;

    void SetUp() override;
    void TearDown() override;

    // Loads the menu scene, which creates the map, and runs its first frame.
    void openMenu();
    void run(float seconds);
    void runFrames(int frames);
    // A finger down and up again at `at` (reference pixels), one frame each.
    void tap(engine::Vec2 at);
    // Taps the middle of `object` where it is on the screen now.
    void tapOn(const engine::GameObject& object);
    // A finger dragged from `from` to `to` over a few frames.
    void drag(engine::Vec2 from, engine::Vec2 to);

    const std::string& activeScene();
    engine::GameObject& chapterEntry(int chapter) const;
    engine::GameObject& chapterPanel(int chapter) const;
    LevelButtonScreen& levelScreen(int chapter) const;
    engine::GameObject& levelButton(int chapter, int level) const;
    engine::GameObject& playButton(int chapter) const;
    bool chapterPlayable(int chapter) const;
    bool lockShown(int chapter) const;
    // The chapters whose highlight shows, and the levels of `chapter` whose highlight shows.
    std::vector<int> highlightedChapters() const;
    std::vector<int> highlightedLevels(int chapter) const;
    // Levels of `chapter` whose button is switched on, drawn and pressable (seen once its panel shows).
    std::vector<int> openLevels(int chapter) const;
    // Whether `object`'s area lies wholly inside the chapter list's viewport.
    bool wholeInList(const engine::GameObject& object) const;
};

} // namespace vantrel::testing
