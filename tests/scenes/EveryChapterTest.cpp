/*
 * Plays the chapters of the chapter table in the real engine and compares what stands in the scene
 * with the chapter's own content file. content() finds that file through the build list, and
 * play() stores the chosen chapter and level before loading the scene. The tests then let game
 * time pass and look at the enemies, the weather, and the body and orb a kill leaves. The suite is
 * run once per chapter index, so a new chapter in the table is covered without a change here.
 */
#include "scenes/RainSceneFixture.h"

#include "missions/EnemyHealth.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/BuildList.h"
#include "scenes/ChapterContent.h"
#include "scenes/builders/ArenaBuilder.h"
#include "scenes/builders/EnemyTemplateBuilder.h"
#include "scenes/builders/WeatherBuilder.h"
#include "store/ChapterTable.h"
#include "store/PrefKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrel::testing {
namespace {

// Every chapter of the chapter table, as the shipped build list builds it from its own file.
class EveryChapter : public RainSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // The dereference relies on the index being in the table, which the range at the end of the
    // file, 0 up to count, provides.
    const ChapterRow& row() const { return *ChapterTable::find(GetParam()); }

    // Goes through the build list by scene name, so the expectations come from the file listed for
    // that scene. If no entry matches, the failure is recorded and an empty chapter returned.
    ChapterContent content() const {
        for (const BuildList::Entry& entry : BuildList::load(engine::ContentFolder::path())) {
            if (entry.name == row().sceneName) {
                return ChapterContent::load(entry.content);
            }
        }
        ADD_FAILURE() << "the build list has no scene \"" << row().sceneName << "\"";
        return {};
    }

    // As the chapter map leaves it: the chapter under "w" and "chapter", the level under its key.
    void play(int level) {
        // The choice has to be stored before loadScene, since the scene takes the chapter and
        // level from it. The frame afterwards lets the new scene start before a test looks at it.
        raw().setInt(PrefKeys::chapterIndex, GetParam());
        raw().setInt(PrefKeys::chapterSelected, GetParam());
        row().setSelectedLevel(level);
        ASSERT_TRUE(engine.scenes().loadScene(std::string(row().sceneName)));
        runFrames(1);
    }

    // Scenery (not the floor) that a sphere round an enemy's middle touches.
    std::vector<std::string> sceneryAround(const engine::GameObject& enemy) const {
        std::vector<std::string> out;
        // The sphere has its centre 0.9 above the feet and a radius of 0.3, so it covers heights
        // from 0.6 to 1.2. Scenery lower than that goes unnoticed.
        const engine::Vec3 middle = enemy.transform().position() + engine::Vec3{0, 0.9f, 0};
        for (const engine::Collider* c : engine::PhysicsWorld::of(engine)->overlapSphere(middle, 0.3f)) {
            const engine::GameObject& o = c->gameObject();
            if (o.compareTag(ArenaBuilder::sceneryTag) && o.name() != "Floor") {
                out.push_back(o.name());
            }
        }
        return out;
    }
};

TEST_P(EveryChapter, EachLevelStartsItsFirstStageWithEveryEnemyStandingAtItsSlot) {
    const ChapterContent chapter = content();
    ASSERT_EQ(chapter.levels.size(), static_cast<std::size_t>(ChapterContent::maxLevels)) << chapter.file;
    for (int l = 0; l < ChapterContent::maxLevels; ++l) {
        SCOPED_TRACE(chapter.file + ", level " + std::to_string(l));
        play(l);
        ASSERT_EQ(manager().levelselectedbyPlayer, l);
        // Holds both ways: a level with a clock must have the object, and one without must not.
        EXPECT_EQ(manager().GameLevels[l]->findChild("MissionClock") != nullptr, chapter.levels[l].clock);
        // Just past the delay: the first stage has begun, but its enemies have had a tenth of a
        // second at most to walk away from their slots.
        run(ForestLevelScript::firstStageDelaySeconds + 0.1f);
        const levelTriggerObjectScript* first = stage();
        ASSERT_NE(first, nullptr) << "the stage sequence started";
        ASSERT_EQ(first, level().LevelTriggers[0]->getComponent<levelTriggerObjectScript>());
        const ChapterContent::Stage& expected = chapter.levels[l].stages[0];
        ASSERT_EQ(first->EnemySpawn.size(), expected.enemySlots.size());
        const std::vector<std::string>& templates = chapter.levels[l].enemyTemplates;
        for (std::size_t k = 0; k < expected.enemySlots.size(); ++k) {
            const engine::GameObject* enemy = first->EnemySpawn[k].get();
            ASSERT_NE(enemy, nullptr);
            EXPECT_TRUE(enemy->activeInHierarchy());
            EXPECT_TRUE(std::any_of(templates.begin(), templates.end(), [&](const std::string& t) { return enemy->name() == "Enemy " + t; }))
                << enemy->name() << " is a copy of none of the level's templates";
            // It has stood, or started its walk, at its slot: neither sunk, launched nor inside a box.
            const engine::Vec3 at = enemy->transform().position();
            const engine::Vec3 slot = expected.enemySlots[k].position;
            // Measures across the ground only; the height has its own, tighter check on the next
            // line.
            EXPECT_LT(std::hypot(at.x - slot.x, at.z - slot.z), 0.6f) << "slot " << k;
            EXPECT_NEAR(at.y, 0.0f, 0.15f) << "slot " << k;
            // front() is safe on the passing path, because gtest evaluates the message only when
            // the expectation fails, and then the list has an entry.
            EXPECT_TRUE(sceneryAround(*enemy).empty()) << "slot " << k << " stands in " << sceneryAround(*enemy).front();
        }
    }
}

TEST_P(EveryChapter, EachLevelHasAtLeastTheEnemiesOfTheOneBefore) {
    const ChapterContent chapter = content();
    std::vector<std::size_t> enemies;
    for (const ChapterContent::Level& level : chapter.levels) {
        std::size_t n = 0;
        for (const ChapterContent::Stage& stage : level.stages) n += stage.enemySlots.size();
        // The first level has nothing before it, so its bound is 0. The count is pushed after the
        // check, so enemies.size() is the index of the level being checked.
        EXPECT_GE(n, enemies.empty() ? 0 : enemies.back()) << chapter.file << ", level " << enemies.size();
        enemies.push_back(n);
    }
    // Strictly more than double: counts of 4, 6 and 9 pass, since 9 is above 8, while 4, 6 and 8
    // do not.
    EXPECT_GT(enemies.back(), 2 * enemies.front()) << chapter.file << ": the last level is the hardest by far";
}

TEST_P(EveryChapter, TheWeatherNamedByTheLookFallsOverThePlayer) {
    const ChapterContent chapter = content();
    play(0);
    const engine::GameObject* weather = player().findChild(WeatherBuilder::objectName);
    // Compares two booleans, so weather appearing in a chapter that names none fails as well.
    EXPECT_EQ(weather != nullptr, !chapter.look.weather.empty()) << chapter.file << ": " << chapter.look.weather;
}

// The body's move and the orb come from the chapter table; in a real arena the body must stay
// where the move put it, on any floor, and the orb must show above it.
TEST_P(EveryChapter, ADeadEnemyMovesByTheChapterTableAndLeavesAnOrbAboveIt) {
    play(0);
    run(ForestLevelScript::firstStageDelaySeconds + 0.5f);
    ASSERT_NE(stage(), nullptr);
    engine::GameObject& enemy = *stage()->EnemySpawn.front();
    // Taken before the kill, as the base from which the body's move is measured.
    const float standing = enemy.transform().position().y;
    // Sets the health directly instead of firing a shot; the frame that follows lets the game
    // notice the death and move the body.
    enemy.getComponent<EnemyHealth>()->Health = 0;
    runFrames(1);
    const float move = ChapterTable::rulesOf(GetParam()).bodyMove;
    EXPECT_NEAR(enemy.transform().position().y, standing + move, 0.02f);

    const engine::GameObject* orb = nullptr;
    // The orb is looked for among the scene's root objects. Its name need only contain orbName,
    // and inactive objects with such a name are passed over. If several match, the last one is
    // used.
    for (const auto& root : engine.activeScene().roots()) {
        if (root->name().find(EnemyTemplateBuilder::orbName) != std::string::npos && root->activeSelf()) {
            orb = root.get();
        }
    }
    ASSERT_NE(orb, nullptr) << "an orb dropped";
    // The orb's height is measured from the body after its move, not from where the enemy stood.
    EXPECT_NEAR(orb->transform().position().y, enemy.transform().position().y + 0.5f, 0.02f);

    // A second of physics would show a body that sinks, falls or is pushed out of the floor.
    run(1.0f);
    EXPECT_NEAR(enemy.transform().position().y, standing + move, 0.05f) << "the body stays where it was moved";
}

// The range leaves out its end, so the cases are named chapter0 up to one below the count.
INSTANTIATE_TEST_SUITE_P(Chapters, EveryChapter, ::testing::Range(0, ChapterTable::count),
                         [](const ::testing::TestParamInfo<int>& p) { return "chapter" + std::to_string(p.param); });

} // namespace
} // namespace vantrel::testing
