/*
 * Checks that the skin chosen in the shop reaches the player's body in a mission, and nobody
 * else's. The choice is stored before the chapter is played; the body is then brought into view by
 * switching to third person, and its materials are compared with the catalog's entry.
 */
#include "scenes/RainSceneFixture.h"

#include "frontend/SkinnedBodyMesh.h"
#include "frontend/Vantrel_characterSkinSelectedScript.h"
#include "platform/app/ContentFolder.h"
#include "platform/core/Scene.h"
#include "platform/kits/touch/ControlNames.h"
#include "scenes/SkinCatalog.h"
#include "store/Vantrel_GameConstants.h"

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

class PlayerSkin : public RainSceneFixture {};

TEST_F(PlayerSkin, ThePlayersBodyInAMissionWearsTheSkinChosenInTheShop) {
    const SkinCatalog skins = SkinCatalog::load(engine::ContentFolder::file(SkinCatalog::fileName));
    const int worn = 4;
    Vantrel_GameConstants::SetSelectedSkin(worn);
    playChapter0(0);
    runUntilArmed();
    engine::GameObject& body = find("Body");
    ASSERT_TRUE(body.isChildOf(player()));
    EXPECT_FALSE(body.activeInHierarchy()) << "in first person the camera sits in its head";

    controls().tapButton(engine::touch::names::toggleThirdPerson);
    runFrames(3);
    ASSERT_TRUE(body.activeInHierarchy());
    const auto* mesh = body.getComponent<SkinnedBodyMesh>();
    const auto& materials = skins.skins[worn].look.CharacterMaterials;
    // The catalog's slot names run parallel to its materials, so one index serves both and a
    // mismatch is reported by slot name.
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        EXPECT_EQ(mesh->material(slot), materials[slot]) << skins.slots[slot];
    }

    controls().tapButton(engine::touch::names::toggleThirdPerson);
    runFrames(3);
    EXPECT_FALSE(body.activeInHierarchy());
}

TEST_F(PlayerSkin, OnlyThePlayerWearsIt) {
    playChapter0(0);
    runUntilArmed();
    int wearers = 0;
    for (const auto& root : engine.activeScene().roots()) {
        for (const auto* script : root->getComponentsInChildren<Vantrel_characterSkinSelectedScript>(true)) {
            ++wearers;
            EXPECT_TRUE(script->gameObject().isChildOf(player())) << script->gameObject().name();
        }
    }
    // The count guards the check inside the loop, which would pass without testing anything if no
    // object carried the script.
    EXPECT_EQ(wearers, 1) << "the chapter's enemies keep their own uniform";
}

} // namespace
} // namespace vantrel::testing
