/*
 * Checks a chapter's decorations against the effects file and the soldiers' character file. The
 * fixture loads all three as shipped, a test changes one name inside the loaded chapter, and
 * expectError runs the check and compares the field, value and problem of the error. The expected
 * paths hold list positions, so reordering the shipped decorations changes them.
 */
#include "platform/anim/CharacterAsset.h"
#include "platform/anim/CharacterAssetReader.h"
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentError.h"
#include "scenes/ChapterContent.h"
#include "scenes/EffectPresets.h"
#include "scenes/builders/EnemyTemplateBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vantrel::testing {
namespace {

// The checks that need the files beside a chapter: the effect a vent puffs and the machine and
// triggers a figure's gestures use.
class DecorationsAgainstTheirFiles : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so a change made to the chapter in one test does
    // not reach the next.
    ChapterContent chapter = ChapterContent::load(engine::ContentFolder::file("rainGame.json"));
    EffectPresets effects = EffectPresets::load(engine::ContentFolder::file(EffectPresets::fileName));
    engine::CharacterAsset figures =
        engine::CharacterAssetReader::load(engine::ContentFolder::file(EnemyTemplateBuilder::soldierFile));

    // Returns a reference into the chapter itself, so what a test writes through it is what
    // check() reads. Throwing when the kind is absent fails the test with a reason, where a null
    // pointer would crash it.
    template <class Kind>
    Kind& first() {
        for (auto& item : chapter.decorations.items) {
            if (auto* k = std::get_if<Kind>(&item.does)) return *k;
        }
        throw std::logic_error("the shipped chapter has none of this kind");
    }
    // The value is compared as JSON text, so strings carry their quotes, while the problem need
    // only contain the given words.
    void expectError(const std::string& field, const std::string& value, const std::string& problem) {
        try {
            chapter.decorations.check("rainGame.json", effects, figures);
            FAIL() << field << ": accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.field(), field);
            EXPECT_EQ(e.value(), value);
            EXPECT_NE(e.problem().find(problem), std::string::npos) << e.what();
        }
    }
};

TEST_F(DecorationsAgainstTheirFiles, TheShippedChapterPasses) {
    EXPECT_NO_THROW(chapter.decorations.check("rainGame.json", effects, figures));
}

TEST_F(DecorationsAgainstTheirFiles, AnEffectThatDoesNotExist) {
    first<Decorations::Puffs>().effect = "smog";
    expectError("decorations.items[0].effect", "\"smog\"", "no effect of effects.json");
}

// The changes add up, and each call sees just the error that check() throws first. With the
// machine "soldier" the list fails at entry 0, before entry 2 is looked at, and with an unknown
// machine the error names the machine and not its triggers.
TEST_F(DecorationsAgainstTheirFiles, AMachineOrATriggerThatDoesNotExist) {
    first<Decorations::Gestures>().triggers[2] = "third";
    expectError("decorations.items[6].triggers[2]", "\"third\"", "no trigger of the machine \"squadMate\"");
    first<Decorations::Gestures>().triggers[2] = "walking";  // a boolean of the soldiers' machine, not a trigger
    first<Decorations::Gestures>().machine = "soldier";
    expectError("decorations.items[6].triggers[0]", "\"first\"", "no trigger");
    first<Decorations::Gestures>().machine = "dancer";
    expectError("decorations.items[6].machine", "\"dancer\"", "no machine of");
}

} // namespace
} // namespace vantrel::testing
