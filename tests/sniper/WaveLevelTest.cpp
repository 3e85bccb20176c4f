/*
 * Plays whole wave levels in simulated time and checks the release rhythm, the kill count, the
 * clock, pausing and both endings. Tests adjust a level's fields before start, then step until a
 * count or a time is reached.
 */
#include "sniper/WaveLevelRig.h"

#include "platform/core/Random.h"
#include "store/GameConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace vantrel::testing {
namespace {

class WaveLevel : public WaveLevelRig {};

TEST_F(WaveLevel, StartingPlacesThePlayerAndShowsTheControlsAndTheCount) {
    // Both are set wrong on purpose, so the checks below pass only if starting the level puts them
    // right.
    player->transform().setPosition({9, 9, 9});
    controls->setActive(false);
    start(0);
    engine.step(frame);
    EXPECT_EQ(player->transform().position().y, 2);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(enemiesLeft->text, "3");
    EXPECT_EQ(timer->text, "100") << "the clock's text is first written a second in";
}

TEST_F(WaveLevel, ReleasesComeFiveToNineWholeSecondsApart) {
    sniper->enemycount = 25;
    // Twenty-five releases at up to 9 s each can take 225 s, well past the usual 100 s clock.
    sniper->LevelTimer = 1000;
    start(0);
    std::set<long> gaps;
    double last = 0;
    for (int n = 1; n <= 25; ++n) {
        ASSERT_TRUE(runUntil([&] { return sniper->released() == n; }, 10));
        const double gap = sinceStart() - last;
        last = sinceStart();
        EXPECT_GE(gap, 5 - frame);
        EXPECT_LE(gap, 9 + frame);
        gaps.insert(std::lround(gap));
    }
    EXPECT_EQ(gaps, (std::set<long>{5, 6, 7, 8, 9})) << "every whole interval of the draw shows up";
    // Longer than the widest gap of 9 s, so a 26th release would show up.
    runFor(20);
    EXPECT_EQ(sniper->released(), 25);
}

TEST_F(WaveLevel, KillingEachGorillaAtOnceStillReleasesExactlyTheCountAndCompletes) {
    start(0);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(runUntil([&] { return sniper->released() == n; }, 10));
        killAll();
        engine.step(frame);
        EXPECT_EQ(sniper->killed(), n);
    }
    EXPECT_EQ(enemiesLeft->text, "0");
    EXPECT_FALSE(controls->activeSelf());
    // Long enough for three more gaps of 9 s, so surplus releases would be seen, as well as the
    // delayed completion.
    runFor(30);
    EXPECT_EQ(sniper->released(), 3);
    EXPECT_EQ(sniper->killed(), 3);
    EXPECT_TRUE(completePanel->activeSelf());
    EXPECT_EQ(GameConstants::getCash(), 150);
}

TEST_F(WaveLevel, AnUnfinishedLevelFailsOneHundredAndOneSecondsIn) {
    // Fifty releases at least 5 s apart need 250 s, so this level cannot be completed in time.
    sniper->enemycount = 50;
    start(0);
    runFor(100.5);
    EXPECT_EQ(timer->text, "0");
    EXPECT_FALSE(failPanel->activeSelf());
    runFor(0.6);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(targetText->text, " HUNT TARGET 50");
    EXPECT_LE(sniper->released(), 50);
}

TEST_F(WaveLevel, PauseHoldsTheClockAndTheReleases) {
    start(0);
    runFor(3);
    manager->ActivatePause();
    // runFor counts real seconds, so it advances although the game is paused; the clock must stay
    // at 100 - 3 = 97.
    runFor(60);
    EXPECT_EQ(timer->text, "97");
    EXPECT_EQ(sniper->released(), 0);
    manager->DeActivatePause();
    // The first release is due by 9 s, of which 3 have passed; 7 leaves one to spare.
    ASSERT_TRUE(runUntil([&] { return sniper->released() == 1; }, 7));
    EXPECT_GE(sinceStart(), 5 - frame) << "paused seconds count for nothing";
}

TEST_F(WaveLevel, TheClockRunningOutInsideTheTwoSecondsBeforeBookingWins) {
    sniper->enemycount = 1;
    sniper->LevelTimer = 10;
    start(0);
    ASSERT_TRUE(runUntil([&] { return sniper->released() == 1; }, 10));
    // Kill so that the clock's last tick (11 s in) falls before the 2 s booking.
    runUntil([&] { return sinceStart() >= 9.5; }, 10);
    // Killed at about 9.5 s, the level would be booked at 11.5 s, but the clock fails it at 11 s.
    // The release comes by 9 s at the latest, so there is a gorilla to kill.
    killAll();
    runFor(12);
    EXPECT_TRUE(failPanel->activeSelf());
    EXPECT_FALSE(completePanel->activeSelf());
    EXPECT_EQ(GameConstants::getCash(), 0);
    EXPECT_EQ(GameConstants::getSniperLevel(), 0);
}

TEST_F(WaveLevel, ANoEnemyLevelCanOnlyEndByTheClock) {
    assault->enemycount = 0;
    start(1);
    runFor(102);
    EXPECT_EQ(assault->released(), 0);
    EXPECT_TRUE(failPanel->activeSelf());
}

} // namespace
} // namespace vantrel::testing
