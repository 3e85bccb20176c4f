#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec2.h"
#include "scenes/SkinCatalog.h"
#include "scenes/SkinShopContent.h"
#include "scenes/WeaponModels.h"
#include "scenes/WeaponShopContent.h"
#include "store/StoreFixture.h"

#include <functional>
#include <string>

namespace vantrel::testing {

// A shop page built from the shipped content into a small menu scene: an overlay canvas holding
// the panel root the main menu gives each shop, off until open(). Headless, 1920 x 1080, stepped
// at 60 frames a second; buttons are pressed with a finger on the screen.
class ShopPageFixture : public StoreTest {
protected:
    static constexpr float frame = 1.0f / 60.0f;

    engine::Engine engine{0x5eed};
    WeaponShopContent weaponShop;
    WeaponModels weaponModels;
    SkinShopContent skinShop;
    SkinCatalog skins;

    void SetUp() override;
    void TearDown() override;

    // The menu scene with the page `build` makes under its panel root, loaded.
    void buildScene(std::function<void(engine::GameObject& root)> build);
    // The panel root switched on / off, as the menu's buttons do, and a frame run.
    void open();
    void close();

    void run(float seconds);
    void runFrames(int frames);
    // A finger down and up again at `at` (screen pixels), one frame each.
    void tap(engine::Vec2 at);
    // A tap on the centre of the named widget, which must be shown.
    void press(const std::string& widget);

    engine::GameObject& find(const std::string& name) const;
    bool shown(const std::string& name) const;
    std::string text(const std::string& name) const;
    float fill(const std::string& name) const;

    engine::Ref<engine::GameObject> root;
};

} // namespace vantrel::testing
