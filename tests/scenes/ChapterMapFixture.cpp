/*
 * Runs the real chapter map on an engine without a screen and lets tests act on it as a player
 * would. SetUp registers the scenes, openMenu() loads the menu and so builds the map, and the
 * touch helpers then feed the input state and step the engine. The query methods read what the map
 * shows from its objects, so they need openMenu() to have run first.
 */
#include "scenes/ChapterMapFixture.h"

#include "platform/app/ContentFolder.h"
#include "platform/core/Scene.h"
#include "platform/input/CanvasSpace.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/builders/ChapterMapBuilder.h"
#include "store/ChapterTable.h"

#include <cmath>

namespace vantrel::testing {

void ChapterMapFixture::SetUp() {
    StoreTest::SetUp();
    content = ChapterMapContent::load(engine::ContentFolder::file("chapterMap.json"));
    // The function runs when the scene is loaded, not here, and again on every later load.
    // `content` must therefore be filled by then, and `map` and `mapRoot` point to the newest map
    // after each openMenu().
    engine.scenes().addScene(menuScene, [this](engine::Scene& s) {
        engine::GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        engine::GameObject& root = s.createObject("ChapterMap", &canvas);
        mapRoot = &root;
        map = &ChapterMapBuilder::build(root, content);
    });
    // Leaving out missingChapter means that loading its scene by name finds nothing registered.
    for (int c = 0; c < ChapterTable::count; ++c) {
        if (c != missingChapter) {
            engine.scenes().addScene(std::string(ChapterTable::find(c)->sceneName), [](engine::Scene& s) {
                s.createObject("Mission");
            });
        }
    }
    engine::InputSource::install(engine);
}

void ChapterMapFixture::TearDown() {
    // The reverse of SetUp: the scenes go before the base class takes down what it set up.
    engine.scenes().unloadAll();
    StoreTest::TearDown();
}

// A failed ASSERT leaves this function but not the calling test.
void ChapterMapFixture::openMenu() {
    ASSERT_TRUE(engine.scenes().loadScene(menuScene));
    runFrames(1);
}

// Rounds instead of truncating, because seconds / frame is seldom exact in float: 4.9 s must give
// 294 frames, not 293.
void ChapterMapFixture::run(float seconds) { runFrames(static_cast<int>(std::lround(seconds / frame))); }

void ChapterMapFixture::runFrames(int frames) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    for (int i = 0; i < frames; ++i) {
        // The step comes before beginFrame(), so a touch set just before runFrames() is seen by
        // the step before the input moves on to its next frame.
        engine.step(frame);
        input.beginFrame();
    }
}

// Press and release get a frame each, so the engine steps once with the finger down and once after
// it has lifted.
void ChapterMapFixture::tap(engine::Vec2 at) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    input.beginTouch(0, at);
    runFrames(1);
    input.endTouch(0, at);
    runFrames(1);
}

void ChapterMapFixture::tapOn(const engine::GameObject& object) {
    // Read at the time of the tap, so an entry that has been scrolled is hit where it is now.
    const engine::Vec3 p = object.transform().position();
    tap({p.x, p.y});
}

void ChapterMapFixture::drag(engine::Vec2 from, engine::Vec2 to) {
    engine::InputState& input = engine::InputSource::find(engine)->state;
    constexpr int steps = 6;
    input.beginTouch(0, from);
    runFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // The cast keeps this from being an integer division, which would give 0 until the last
        // step. The last step gives exactly 1, so the finger is already at `to` when it lifts.
        const float t = static_cast<float>(i) / steps;
        input.moveTouch(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        runFrames(1);
    }
    input.endTouch(0, to);
    runFrames(1);
}

const std::string& ChapterMapFixture::activeScene() { return engine.scenes().active().name(); }

// `chapter_contents` holds the entries of the list and `chapters` the level panels, both by
// chapter index. at() throws on an index out of range.
engine::GameObject& ChapterMapFixture::chapterEntry(int chapter) const {
    return *map->chapter_contents.at(static_cast<std::size_t>(chapter));
}

engine::GameObject& ChapterMapFixture::chapterPanel(int chapter) const {
    return *map->chapters.at(static_cast<std::size_t>(chapter));
}

LevelButtonScreen& ChapterMapFixture::levelScreen(int chapter) const {
    return *chapterPanel(chapter).getComponent<LevelButtonScreen>();
}

engine::GameObject& ChapterMapFixture::levelButton(int chapter, int level) const {
    return *levelScreen(chapter).PistolLevels.at(static_cast<std::size_t>(level));
}

engine::GameObject& ChapterMapFixture::playButton(int chapter) const { return *chapterPanel(chapter).findChild("PlayButton"); }

bool ChapterMapFixture::chapterPlayable(int chapter) const {
    return chapterEntry(chapter).getComponent<engine::Button>()->interactable;
}

bool ChapterMapFixture::lockShown(int chapter) const { return chapterEntry(chapter).findChild("Lock")->activeInHierarchy(); }

std::vector<int> ChapterMapFixture::highlightedChapters() const {
    std::vector<int> out;
    for (int c = 0; c < ChapterTable::count; ++c) {
        // The highlight is the first child of an entry, so the order in which the builder adds
        // children matters here.
        if (chapterEntry(c).child(0).activeInHierarchy()) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<int> ChapterMapFixture::highlightedLevels(int chapter) const {
    std::vector<int> out;
    const auto& entries = *map->levelContents(chapter);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // activeSelf() ignores the parents, so the highlight is found even while the chapter's
        // panel is hidden.
        if (entries[i]->child(0).activeSelf()) {
            out.push_back(static_cast<int>(i));
        }
    }
    return out;
}

std::vector<int> ChapterMapFixture::openLevels(int chapter) const {
    std::vector<int> out;
    for (int i = 0; i < ChapterMapContent::levelsPerChapter; ++i) {
        const engine::GameObject& b = levelButton(chapter, i);
        // All three are needed: a button that is switched on may still be undrawn or refuse
        // presses.
        if (b.activeSelf() && b.getComponent<engine::Image>()->enabled() &&
            b.getComponent<engine::Button>()->interactable) {
            out.push_back(i);
        }
    }
    return out;
}

bool ChapterMapFixture::wholeInList(const engine::GameObject& object) const {
    const engine::Rect view = engine::CanvasSpace::areaOf(map->scroll->gameObject(), map->scroll->size);
    const engine::Rect area = engine::CanvasSpace::areaOf(object, object.getComponent<engine::Image>()->size);
    // Touching an edge still counts as inside; one pixel beyond it on any side does not.
    return area.x >= view.x && area.xMax() <= view.xMax() && area.y >= view.y && area.yMax() <= view.yMax();
}

} // namespace vantrel::testing
