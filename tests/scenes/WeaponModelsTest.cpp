/*
 * Checks the shipped weapon models against the shop's weapon table, builds one of them into game
 * objects, and checks that spoiled copies of the file are refused. The file and the table are tied
 * by position as well as by count, so a weapon added to or moved in one needs the same change in
 * the other. The refusal rows take the shipped data as their starting point and reach into it by
 * index.
 */
#include "platform/app/ContentFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/content/ContentFile.h"
#include "scenes/builders/WeaponModelBuilder.h"
#include "scenes/WeaponModels.h"
#include "store/ChapterWeaponTable.h"

#include "content/BrokenFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace vantrel::testing {
namespace {

nlohmann::json shippedWeaponModels() {
    return nlohmann::json::parse(engine::ContentFile::readText(engine::ContentFolder::file(WeaponModels::fileName)));
}

TEST(WeaponModelsFile, TheShippedFileHasAModelForEveryShopEntryAndTheGrenade) {
    const WeaponModels looks = WeaponModels::load(engine::ContentFolder::file(WeaponModels::fileName));
    // Both counts are asserted, because the loop below uses a rifle's index to look up the weapon
    // table and must not run past its end.
    ASSERT_EQ(looks.pistols.size(), static_cast<std::size_t>(ChapterWeaponTable::pistolCount));
    ASSERT_EQ(looks.rifles.size(), static_cast<std::size_t>(ChapterWeaponTable::assaultCount));
    for (std::size_t i = 0; i < looks.rifles.size(); ++i) {
        // Rifle i of the file has to be weapon i of the table; the same names in another order
        // would fail.
        EXPECT_EQ(looks.rifles[i].name, ChapterWeaponTable::assault(static_cast<int>(i), 0)->name);
        EXPECT_GT(looks.rifles[i].muzzle.z, 0.5f) << "a rifle's muzzle is well forward";
    }
    EXPECT_FALSE(looks.grenade.parts.empty());
}

TEST(WeaponModelsFile, AModelBecomesOneColouredPrimitivePerPart) {
    const WeaponModels looks = WeaponModels::load(engine::ContentFolder::file(WeaponModels::fileName));
    engine::Engine engine;
    engine::GameObject& holder = engine.createObject("Holder");
    // A reference into looks, which therefore has to stay alive and unchanged until the end of the
    // test.
    const WeaponModels::Model& rifle = looks.rifles[3];
    engine::GameObject& model = WeaponModelBuilder::build(holder, rifle);
    // Asserted because the loop pairs child i with part i, so the builder has to keep the order of
    // the parts too.
    ASSERT_EQ(model.childCount(), rifle.parts.size());
    for (std::size_t i = 0; i < rifle.parts.size(); ++i) {
        const auto* mesh = model.child(i).getComponent<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->mesh, rifle.parts[i].shape);
        EXPECT_EQ(mesh->color, rifle.parts[i].color);
        EXPECT_EQ(model.child(i).transform().localPosition(), rifle.parts[i].position);
        EXPECT_EQ(model.child(i).transform().localScale(), rifle.parts[i].size);
    }
    // Built after the children were counted, since a flash placed under the model could add to
    // that count.
    engine::GameObject& flash = WeaponModelBuilder::buildFlash(model, rifle, looks.motion);
    EXPECT_FALSE(flash.activeSelf()) << "dark until a round is fired";
    EXPECT_EQ(flash.transform().localPosition(), rifle.muzzle);
}

using contenttest::Broken;

class BrokenWeaponModels : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenWeaponModels, NameTheFileTheFieldAndTheValue) {
    contenttest::expectRefused(GetParam(), shippedWeaponModels(), WeaponModels::fileName, WeaponModels::parse);
}

using J = nlohmann::json;

// Rows whose value is nullptr break a rule about the whole parts list, such as a rifle needing a
// stock, so the error names the list and not one part. Limits are crossed on a single axis or
// channel: a size of [0.01,0,0.01] fails for its one zero, a position of [0,3,0] for its 3 beyond
// 2. Taking away rifle 7 leaves 7 of the required 8.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenWeaponModels,
    ::testing::Values(
        Broken{"a rifle missing", "/rifles/7", std::nullopt, "rifles", "a list of 7 entries", "exactly 8"},
        Broken{"a model under another name", "/pistols/1/name", J("Deagle"), "pistols[1].name", "\"Deagle\"", "\"C7\""},
        Broken{"a rifle without a stock", "/rifles/0/parts/0/role", J("detail"), "rifles[0].parts", nullptr,
               "role \"stock\""},
        Broken{"a pistol without a grip", "/pistols/2/parts/2/role", J("detail"), "pistols[2].parts", nullptr,
               "grip"},
        Broken{"a role nobody knows", "/pistols/0/parts/0/role", J("slide"), "pistols[0].parts[0].role", "\"slide\"",
               "one of"},
        Broken{"a shape nobody knows", "/rifles/2/parts/1/shape", J("torus"), "rifles[2].parts[1].shape", "\"torus\"",
               "one of"},
        Broken{"a part a metre out of reach", "/rifles/1/parts/2/position", J::array({0, 3, 0}),
               "rifles[1].parts[2].position", "[0,3,0]", "from -2 to 2"},
        Broken{"a flat part", "/pistols/0/parts/1/size", J::array({0.01, 0, 0.01}), "pistols[0].parts[1].size",
               "[0.01,0,0.01]", "above 0"},
        Broken{"a model without parts", "/grenade/parts", J::array(), "grenade.parts", "a list of 0 entries",
               "at least 1"},
        Broken{"a grenade without a body", "/grenade/parts/0/role", J("pin"), "grenade.parts", nullptr, "body"},
        Broken{"a colour channel above 1", "/rifles/4/parts/0/color", J::array({2, 0, 0}),
               "rifles[4].parts[0].color", "[2,0,0]", "colour"},
        Broken{"a motion field missing", "/motion/kickUp", std::nullopt, "motion.kickUp", "(missing)", "required"},
        Broken{"a kick of a whole metre", "/motion/kickBack", J(1), "motion.kickBack", "1", "from 0 to 0.5"}),
    contenttest::brokenName);

} // namespace
} // namespace vantrel::testing
