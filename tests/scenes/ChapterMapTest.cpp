/*
 * Plays through the chapter map: choosing chapters and levels, unlocking, scrolling, starting a
 * mission, and closing and reopening the map. A test usually writes progress to the settings
 * store, calls openMenu() so that the map is built from it, taps, and then checks both the stored
 * values and what is shown. Progress has to be written before openMenu(), because unlocking is
 * decided when the map is created. Time passes through run() and runFrames() alone, so delays are
 * counted in frames and not in real seconds.
 */
#include "scenes/ChapterMapFixture.h"

#include "frontend/Van_trel_RainLevel.h"
#include "frontend/Vantrel_SnowLevelSelectionScript.h"
#include "frontend/Vantrol_TDM.h"
#include "frontend/new_tdm.h"
#include "frontend/vantrel_CityLevelScript.h"
#include "frontend/vantrel_DesertLevelSelection.h"
#include "frontend/vantrel_sificscene.h"
#include "platform/core/LogCapture.h"
#include "platform/prefs/SettingsStore.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrel::testing {
namespace {

using Levels = std::vector<int>;

class ChapterMap : public ChapterMapFixture {
protected:
    // The store the game reads now: the fixture's, or a fresh one for the next case of a table.
    engine::SettingsStore& prefs() { return engine::SettingsStore::active(); }
    // The loaded menu stays until the next openMenu() replaces it.
    void freshStore() {
        fresh_ = engine::SettingsStore::inMemory();
        engine::SettingsStore::setActive(fresh_.get());
    }
    int w() { return prefs().getInt(PrefKeys::chapterIndex); }
    int progress(int chapter) { return ChapterTable::find(chapter)->getProgress(); }
    int selected(int chapter) { return ChapterTable::find(chapter)->getSelectedLevel(); }
    void setProgress(int chapter, int value) { ChapterTable::find(chapter)->setProgress(value); }
    bool loadingShown() { return map->LoadingImage->activeInHierarchy(); }
    // The list dragged up by a screen's height: its lower half comes into view.
    void dragListUp() {
        // From 350 below the middle of the list to 350 above it, 700 in all, which drag() covers
        // in six moves of about 117.
        const engine::Vec3 c = map->scroll->gameObject().transform().position();
        drag({c.x, c.y - 350}, {c.x, c.y + 350});
    }

private:
    // Owns the store that setActive() is given as a plain pointer, so it must live as long as that
    // store is active.
    std::unique_ptr<engine::SettingsStore> fresh_;
};

TEST_F(ChapterMap, AFreshGameOpensChapterZeroAtItsFirstLevel) {
    openMenu();
    EXPECT_EQ(highlightedChapters(), Levels{0});
    EXPECT_EQ(w(), 0);
    EXPECT_EQ(Vantrel_GameConstants::getChapterSelected(), 0);
    EXPECT_TRUE(chapterPanel(0).activeInHierarchy());
    for (int c = 1; c < ChapterTable::count; ++c) {
        EXPECT_FALSE(chapterPanel(c).activeInHierarchy()) << c;
    }
    EXPECT_EQ(openLevels(0), Levels{0});
    EXPECT_EQ(highlightedLevels(0), Levels{0});
    // A missing key also reads as 0, so the value alone would not show that the map wrote the
    // selection.
    EXPECT_TRUE(prefs().hasKey(PrefKeys::rainLevelSelected)) << "stored, not merely read as 0";
    EXPECT_EQ(selected(0), 0);
    // 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(map->scroll->verticalNormalizedPosition(), 1.0f);

    for (int c = 0; c < ChapterTable::count; ++c) {
        const bool open = c <= 2;
        EXPECT_EQ(chapterPlayable(c), open) << c;
        EXPECT_EQ(lockShown(c), !open) << c;
    }
}

// The fixture reaches the screens through their shared base, LevelButtonScreen, so a panel
// carrying the wrong class would go unnoticed by the other tests.
TEST_F(ChapterMap, EachLevelScreenIsItsChaptersClass) {
    openMenu();
    EXPECT_NE(chapterPanel(0).getComponent<Van_trel_RainLevel>(), nullptr);
    EXPECT_NE(chapterPanel(1).getComponent<vantrel_DesertLevelSelection>(), nullptr);
    EXPECT_NE(chapterPanel(2).getComponent<Vantrel_SnowLevelSelectionScript>(), nullptr);
    EXPECT_NE(chapterPanel(3).getComponent<vantrel_CityLevelScript>(), nullptr);
    EXPECT_NE(chapterPanel(4).getComponent<vantrel_sificscene>(), nullptr);
    EXPECT_NE(chapterPanel(5).getComponent<Vantrol_TDM>(), nullptr);
    EXPECT_NE(chapterPanel(6).getComponent<new_tdm>(), nullptr);
    for (int c = 0; c < ChapterTable::count; ++c) {
        EXPECT_EQ(levelScreen(c).PistolLevels.size(), 10u) << c;
        EXPECT_EQ(map->levelContents(c)->size(), 10u) << c;
    }
}

// Seven levels of an early chapter open a later one, at the next creation of the map; six do not.
TEST_F(ChapterMap, SevenLevelsOfAChapterUnlockTheLaterOne) {
    struct Rule {
        int progressOf;
        int opens;
    };
    // Chapter 3 is missing on the left because its progress opens nothing here. The last pair also
    // shows that the rule looks at progress alone: chapter 4 is itself still locked when its 7
    // levels open chapter 6.
    for (const Rule rule : {Rule{0, 3}, Rule{1, 4}, Rule{2, 5}, Rule{4, 6}}) {
        SCOPED_TRACE("progress of chapter " + std::to_string(rule.progressOf));
        // Without a new store the progress of the previous pair would remain and keep its chapter
        // open, breaking the check that a single later chapter is open.
        freshStore();
        setProgress(rule.progressOf, 6);
        openMenu();
        EXPECT_FALSE(chapterPlayable(rule.opens));
        setProgress(rule.progressOf, 7);
        runFrames(2);
        EXPECT_FALSE(chapterPlayable(rule.opens)) << "the rule runs when the map is created, not while it shows";

        openMenu();
        for (int c = 3; c < ChapterTable::count; ++c) {
            EXPECT_EQ(chapterPlayable(c), c == rule.opens) << c;
            EXPECT_EQ(lockShown(c), c != rule.opens) << c;
        }
    }
}

TEST_F(ChapterMap, ALockedChapterCannotBeChosen) {
    // Stored progress in a locked chapter must not make it selectable.
    setProgress(3, 5);
    openMenu();
    tapOn(chapterEntry(3));
    EXPECT_EQ(w(), 0);
    EXPECT_FALSE(chapterPanel(3).activeInHierarchy());
}

TEST_F(ChapterMap, ChapterOneReadsDesertLevelAndPlaysSnowGameScene) {
    // Three different values, so that reading the wrong chapter's key shows: chapter 1 must open
    // levels 0 to 3, where 8 or 5 would open more.
    setProgress(0, 8);
    setProgress(1, 3);  // "DesertLevel"
    setProgress(2, 5);  // "SnowLevel", which chapter 2 counts under
    openMenu();
    tapOn(chapterEntry(1));
    EXPECT_EQ(w(), 1);
    EXPECT_EQ(Vantrel_GameConstants::getChapterSelected(), 1);
    EXPECT_EQ(highlightedChapters(), Levels{1});
    EXPECT_FALSE(chapterPanel(0).activeInHierarchy());
    ASSERT_TRUE(chapterPanel(1).activeInHierarchy());
    EXPECT_EQ(openLevels(1), (Levels{0, 1, 2, 3}));
    EXPECT_EQ(prefs().getInt(PrefKeys::desertLevelSelected), 3) << "play without choosing plays the highest level";
    EXPECT_EQ(highlightedLevels(1), Levels{3});

    // Progress 3 makes level 3 the highest open one, so a tap on level 4 must leave the selection
    // alone.
    tapOn(levelButton(1, 4));  // not reached yet
    EXPECT_EQ(prefs().getInt(PrefKeys::desertLevelSelected), 3);
    tapOn(levelButton(1, 2));
    EXPECT_EQ(prefs().getInt(PrefKeys::desertLevelSelected), 2);
    EXPECT_EQ(highlightedLevels(1), Levels{2});
    EXPECT_EQ(selected(0), 8) << "another chapter's selection is its own";

    tapOn(playButton(1));
    EXPECT_TRUE(loadingShown());
    run(4.9f);
    EXPECT_EQ(activeScene(), menuScene);
    // The bar is paced for 30 seconds although the scene loads after 5, so it stands at about
    // 0.163 here. The tolerance of 0.01 equals 0.3 seconds.
    EXPECT_NEAR(map->loadingFiller->value(), 4.9f / 30, 0.01f);
    run(0.1f);
    EXPECT_EQ(activeScene(), "snowGame Scene");
    EXPECT_EQ(prefs().getInt(PrefKeys::desertLevelSelected), 2);
}

TEST_F(ChapterMap, ChapterFiveStoresItsIndexAndLoadsTdmModeFiveSecondsAfterPlay) {
    setProgress(2, 7);  // opens chapter 5
    setProgress(5, 4);
    openMenu();
    // Makes sure the drag is really needed; if the whole list fitted, the scrolling below would
    // prove nothing.
    ASSERT_FALSE(wholeInList(chapterEntry(5))) << "chapter 5 starts below the list's fold";
    dragListUp();
    ASSERT_TRUE(wholeInList(chapterEntry(5)));
    EXPECT_EQ(w(), 0) << "the drag chose nothing";

    tapOn(chapterEntry(5));
    EXPECT_EQ(w(), 5);
    EXPECT_EQ(Vantrel_GameConstants::getChapterSelected(), 5);
    EXPECT_EQ(openLevels(5), (Levels{0, 1, 2, 3, 4}));
    EXPECT_EQ(prefs().getInt(PrefKeys::tdmLevelSelected), 4);

    tapOn(playButton(5));
    // Stops two frames short of the delay, and the next run adds those two, so a load that comes
    // early or late by more than that fails.
    run(Vantrel_ChapterSelectionScript::loadDelaySeconds - 2 * frame);
    EXPECT_EQ(activeScene(), menuScene);
    run(2 * frame);
    EXPECT_EQ(activeScene(), "TDM_Mode");
    EXPECT_EQ(w(), 5);
}

// The stored chapter is scrolled into view when the map is created: 1 - position / 7.
TEST_F(ChapterMap, TheStoredChapterIsScrolledIntoView) {
    // Progress of 7 in chapters 0, 1, 2 and 4 opens chapters 3, 4, 5 and 6, so whichever index is
    // stored belongs to an open chapter.
    setProgress(0, 7);
    setProgress(1, 7);
    setProgress(2, 7);
    setProgress(4, 7);
    for (int c = 0; c < ChapterTable::count; ++c) {
        prefs().setInt(PrefKeys::chapterIndex, c);
        openMenu();
        // Chapter 6 gives 1 - 6/7, about 0.143, so even the last chapter does not scroll the list
        // to its very bottom.
        const float expected = c == 0 ? 1.0f : 1.0f - static_cast<float>(c) / 7.0f;
        EXPECT_FLOAT_EQ(map->scroll->verticalNormalizedPosition(), expected) << c;
        EXPECT_TRUE(wholeInList(chapterEntry(c))) << c;
        EXPECT_TRUE(chapterPanel(c).activeInHierarchy()) << c;
        EXPECT_EQ(highlightedChapters(), Levels{c});
    }
    // 0.571 is 1 - 3/7 worked out by hand, which does not lean on the expression used in the loop.
    prefs().setInt(PrefKeys::chapterIndex, 3);
    openMenu();
    EXPECT_NEAR(map->scroll->verticalNormalizedPosition(), 0.571f, 0.001f);
}

TEST_F(ChapterMap, TheLevelButtonsOpenUpToTheProgress) {
    struct Case {
        int progress;
        Levels open;
        int selected;
    };
    // Progress n opens levels 0 to n, one more than the number finished, and selects the highest
    // of them: 4 opens five buttons and selects 4. From 9 upwards there is no further button to
    // open.
    const Case cases[] = {
        {0, {0}, 0},
        {4, {0, 1, 2, 3, 4}, 4},
        {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
        // Damaged data: no more buttons than there are, and the last of them selected.
        {42, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
    };
    for (const Case& c : cases) {
        // A new store per case keeps the selection stored by the previous one from passing for
        // this one's.
        freshStore();
        setProgress(0, c.progress);
        openMenu();
        EXPECT_EQ(openLevels(0), c.open) << c.progress;
        EXPECT_EQ(selected(0), c.selected) << c.progress;
    }
    freshStore();
    // One below the lowest normal value: level 0 stays closed too, and no selection may be
    // written.
    setProgress(0, -1);
    openMenu();
    EXPECT_TRUE(openLevels(0).empty());
    EXPECT_FALSE(prefs().hasKey(PrefKeys::rainLevelSelected)) << "nothing reached, nothing selected";
}

TEST_F(ChapterMap, AChapterThisBuildLacksWarnsAndKeepsThePlayerOnTheMap) {
    openMenu();
    // Chapter 2 is open from the start, so it can be chosen and played; what it lacks is a
    // registered scene.
    tapOn(chapterEntry(missingChapter));
    tapOn(playButton(missingChapter));
    // Capturing starts after the tap on play, so the warning has to come from the attempt to load
    // at the end of the delay.
    engine::LogCapture log;
    // Half a second past the delay, so the failed load has happened and its notice is still up.
    run(Vantrel_ChapterSelectionScript::loadDelaySeconds + 0.5f);
    EXPECT_EQ(activeScene(), menuScene);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"Forest Game Scene\" is not in this build")) << "a clear warning";
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(map->loading);
    EXPECT_FLOAT_EQ(map->loadingFiller->value(), 0.0f);
    EXPECT_TRUE(map->chapterNotBuiltNotice->activeInHierarchy());
    // The notice has already been up for about half a second, so this full period takes it past
    // its end.
    run(Vantrel_ChapterSelectionScript::notBuiltNoticeSeconds);
    EXPECT_FALSE(map->chapterNotBuiltNotice->activeInHierarchy());

    tapOn(chapterEntry(0));  // the map still works
    tapOn(playButton(0));
    run(Vantrel_ChapterSelectionScript::loadDelaySeconds);
    EXPECT_EQ(activeScene(), "rainGame Scene");
}

TEST_F(ChapterMap, TheLoadingOverlayShieldsTheMapAndClosingTheMapCancelsTheLoad) {
    openMenu();
    tapOn(playButton(0));
    ASSERT_TRUE(loadingShown());
    // Chapter 1 is open and would normally react, so an unchanged index shows that the overlay
    // took the tap.
    tapOn(chapterEntry(1));  // under the overlay
    EXPECT_EQ(w(), 0);

    mapRoot->setActive(false);  // the menu closes the panel (a back key)
    // Runs a second longer than the delay, enough for a load that was merely paused or postponed a
    // little to show itself.
    run(Vantrel_ChapterSelectionScript::loadDelaySeconds + 1);
    EXPECT_EQ(activeScene(), menuScene);
    mapRoot->setActive(true);
    runFrames(1);
    EXPECT_FALSE(loadingShown()) << "no overlay left up with no load coming";
    EXPECT_FALSE(map->loading);
    tapOn(chapterEntry(1));
    EXPECT_EQ(w(), 1);
}

TEST_F(ChapterMap, ReopenedItShowsTheStoredChapterAgainAndBackClosesIt) {
    setProgress(1, 2);
    openMenu();
    tapOn(chapterEntry(1));
    tapOn(levelButton(1, 0));
    EXPECT_EQ(highlightedLevels(1), Levels{0});
    tapOn(*map->gameObject().findChild("BackButton"));
    EXPECT_FALSE(mapRoot->activeSelf());

    // Switches the same objects back on instead of calling openMenu(), so this covers reopening
    // and not creation. Level 0 was chosen by hand, yet progress 2 decides the highlight again.
    mapRoot->setActive(true);
    runFrames(1);
    EXPECT_EQ(highlightedChapters(), Levels{1});
    EXPECT_EQ(highlightedLevels(1), Levels{2}) << "the highlight is back on the highest open level";
    EXPECT_TRUE(chapterPanel(1).activeInHierarchy());
    EXPECT_EQ(w(), 1);
}

} // namespace
} // namespace vantrel::testing
