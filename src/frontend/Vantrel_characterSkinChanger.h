#pragma once

#include "frontend/CharacterSkins.h"
#include "frontend/SkinnedBodyMesh.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace vantrel {

// The skin shop: preview a skin on the character, buy it with coins, choose the one to wear.
// Skin 0 is given the first time the shop opens.
class Vantrel_characterSkinChanger : public engine::Behaviour {
public:
    static constexpr const char* notEnoughCoins = "Not Enough Coins";
    static constexpr engine::Vec3 noticePlace{0, 200, 0};

    // Scene-wired.
    std::vector<CharacterSkins> CharacterSkinSetupObj;
    engine::Ref<SkinnedBodyMesh> CharacterMeshRenderer;
    engine::Ref<engine::Image> PlayerSkin;
    // Sprite names, one per skin.
    std::vector<std::string> SkinImages;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::GameObject> SelectButton;
    std::vector<int> Prices;
    engine::Ref<engine::Image> LockImage;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> PurchasedButton;
    // The message's template: copied, never shown itself.
    engine::Ref<engine::Text> NotificationText;

    void onEnable() override;

    // The skin choosers.
    void CheckSkinAvailability(int skin);
    void SelectButtonCharacterSkin();
    void BuyButtonClick();

private:
    void dress(int skin);
    bool known(int skin) const;
    void showNotEnoughCoins();

    // The skin shown.
    int selected = 0;
};

} // namespace vantrel
