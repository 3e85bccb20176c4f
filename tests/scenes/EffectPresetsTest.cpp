/*
 * Tests the reader of the particle effects file from two sides. The shipped file must load, hold
 * each effect the game requires and keep a few traits of its look; then a table of broken copies
 * must each be refused with the right field, value and problem. The table starts from the shipped
 * JSON, so its limits and paths lean on what that file holds.
 */
#include "platform/app/ContentFolder.h"
#include "platform/content/ContentFile.h"
#include "scenes/EffectPresets.h"

#include "content/BrokenFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vantrel::testing {
namespace {

const std::string effectsFile = "effects.json";

// Reads and parses the file anew at each call, so one case's change can't leak into another.
nlohmann::json shippedEffects() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(EffectPresets::fileName)));
}

TEST(EffectPresetsFile, TheShippedFileHasEveryEffectTheGameUses) {
    const EffectPresets presets = EffectPresets::load(engine::ContentFolder::file(EffectPresets::fileName));
    for (std::string_view name : EffectPresets::required) {
        EXPECT_NE(presets.find(name), nullptr) << name;
    }
    // An unknown name gives a null pointer, not some default effect.
    EXPECT_EQ(presets.find("confetti"), nullptr);
    const engine::ParticleSettings& rain = *presets.find("rain");
    // With the upper bound below zero, no speed in the range is positive.
    EXPECT_LT(rain.speedMax, 0.0f) << "rain falls from its emitter";
    EXPECT_GT(rain.stretch, 0.0f) << "in streaks";
    EXPECT_EQ(presets.find("sparks")->blend, engine::SpriteBlend::Additive);
    EXPECT_EQ(presets.find("blood")->colorCount, 3);
}

// A broken copy of the shipped file and the error it must give.
using contenttest::Broken;

class BrokenEffectsFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenEffectsFile, NamesTheFileTheFieldAndTheValue) {
    contenttest::expectRefused(GetParam(), shippedEffects(), effectsFile, EffectPresets::parse);
}

using J = nlohmann::json;

// Each row gives a name for the case, the JSON pointer to break, the new value, and then the
// field, value and problem the error must show. Rows with nullopt put no value there and expect
// "(missing)". Some limits depend on a neighbouring value: the lifetime [2, 1] is refused at entry
// 1, because the end may not lie below the start, 2. Others sit one step past the edge, such as a
// burst of 65 where 64 is the most, a pool of 0 where 1 is the least, or five colours where four
// fit.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenEffectsFile,
    ::testing::Values(
        Broken{"an effect the game uses is missing", "/effects/sparks", std::nullopt, "effects.sparks", "(missing)",
               "the game uses it"},
        Broken{"a field missing", "/effects/blood/drag", std::nullopt, "effects.blood.drag", "(missing)", "is required"},
        Broken{"a typo beside a field", "/effects/blood/gravty", J(9.8), "effects.blood.gravty", "9.8", "not a field"},
        Broken{"a lifetime that ends before it starts", "/effects/dust/lifetime", J::array({2, 1}),
               "effects.dust.lifetime[1]", "1", "from 2"},
        Broken{"a burst larger than the pool", "/effects/explosion/burst", J(65), "effects.explosion.burst", "65",
               "from 0 to 64"},
        Broken{"a pool of none", "/effects/rain/maxParticles", J(0), "effects.rain.maxParticles", "0", "from 1"},
        Broken{"five colours", "/effects/snow/colors", J::array({J::array({1, 1, 1}), J::array({1, 1, 1}), J::array({1, 1, 1}),
                                                                 J::array({1, 1, 1}), J::array({1, 1, 1})}),
               "effects.snow.colors", "a list of 5 entries", "1 to 4"},
        Broken{"an unknown shape", "/effects/sparks/shape", J("star"), "effects.sparks.shape", "\"star\"", "one of"},
        Broken{"a spread past all ways", "/effects/blood/spread", J(270), "effects.blood.spread", "270", "from 0 to 180"},
        Broken{"a negative emit box", "/effects/rain/emitBox", J::array({36, -1, 36}), "effects.rain.emitBox[1]", "-1",
               "from 0"}),
    contenttest::brokenName);

} // namespace
} // namespace vantrel::testing
