/*
 * Runs a shop screen that previews one skin at a time and lets it be bought or put on. Opening it
 * either marks skin 0 as owned or goes to the stored worn skin through CheckSkinAvailability,
 * which changes the model, picture, price and buttons together. The buy and select handlers take
 * no index: they act on the skin remembered in selected. Ownership, the worn skin and the coins
 * are kept in the store, so they outlast this object.
 */
#include "frontend/Vantrel_characterSkinChanger.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

namespace {

using Store = Vantrel_GameConstants;

// An empty reference is skipped, so a widget left unwired in the scene does not stop the rest of
// the screen from updating.
void showPart(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

template <class Widget>
void showPart(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->gameObject().setActive(shown);
    }
}

} // namespace

void Vantrel_characterSkinChanger::onEnable() {
    // Skin 0's ownership flag doubles as the mark of a first opening.
    if (Store::getCharacterSkinSystem(0) != 0) {
        CheckSkinAvailability(Store::getSelectedSkin());
        return;
    }
    // The first opening gives the starter skin; the worn skin is already 0.
    Store::setCharacterSkinSystem(0, 1);
    dress(0);
    showPart(LockImage, false);
    showPart(BuyButton, false);
    showPart(PurchasedButton, true);
}

void Vantrel_characterSkinChanger::CheckSkinAvailability(int skin) {
    if (!known(skin)) {
        // A stored index from damaged data, or of a skin this version no longer sells.
        engine::Log::warning("skin shop: no skin " + std::to_string(skin));
        // Leaving before any widget or selected changes keeps the screen and the buttons on the
        // last skin shown.
        return;
    }
    const auto at = static_cast<std::size_t>(skin);
    if (Store::getCharacterSkinSystem(skin) != 0) {
        showPart(PurchasedButton, true);
        showPart(BuyButton, false);
        // With skin 2 worn, showing 2 hides this button, while showing an owned skin 1 offers it.
        showPart(SelectButton, skin != Store::getSelectedSkin());
        dress(skin);
        // The picture list is checked separately because known() covers only the material and
        // price lists; without an entry the previous picture stays.
        if (PlayerSkin && at < SkinImages.size()) {
            PlayerSkin->sprite = SkinImages[at];
        }
        showPart(LockImage, false);
        if (priceText) {
            priceText->text.clear();
        }
    } else {
        showPart(BuyButton, true);
        showPart(LockImage, true);
        showPart(SelectButton, false);
        // A locked skin is still put on the model as a preview; the stored worn skin does not
        // change.
        dress(skin);
        if (PlayerSkin && at < SkinImages.size()) {
            PlayerSkin->sprite = SkinImages[at];
        }
        if (priceText) {
            priceText->text = std::to_string(Prices[at]);
        }
        showPart(PurchasedButton, false);
    }
    selected = skin;
}

void Vantrel_characterSkinChanger::SelectButtonCharacterSkin() {
    Store::SetSelectedSkin(selected);
    showPart(SelectButton, false);
    showPart(BuyButton, false);
}

void Vantrel_characterSkinChanger::BuyButtonClick() {
    const int price = known(selected) ? Prices[static_cast<std::size_t>(selected)] : 0;
    // Strictly more than the price: exactly the price is refused.
    if (price < Store::getCash()) {
        // At a price of 500, a balance of 501 gets here and 500 does not.
        Store::DecrementCash(price);
        showPart(BuyButton, false);
        // Buying does not put the skin on; that waits for the select button.
        showPart(SelectButton, true);
        Store::setCharacterSkinSystem(selected, 1);
        return;
    }
    showNotEnoughCoins();
}

// A fresh copy of the message each time; its own pop-up animation shows it.
void Vantrel_characterSkinChanger::showNotEnoughCoins() {
    if (!NotificationText) {
        return;
    }
    engine::GameObject& original = NotificationText->gameObject();
    // The copy shares the template's parent, so noticePlace is measured in the same space.
    engine::GameObject& copy = engine().instantiate(original, original.parent());
    copy.transform().setLocalScale(engine::Vec3::zero());
    copy.transform().setLocalPosition(noticePlace);
    copy.transform().setLocalRotation(engine::Quat::identity());
    copy.getComponent<engine::Text>()->text = notEnoughCoins;
    // Switched on last, once its text and placement are set.
    copy.setActive(true);
}

void Vantrel_characterSkinChanger::dress(int skin) {
    if (CharacterMeshRenderer && known(skin)) {
        CharacterMeshRenderer->setMaterials(CharacterSkinSetupObj[static_cast<std::size_t>(skin)].CharacterMaterials);
    }
}

bool Vantrel_characterSkinChanger::known(int skin) const {
    // Both lists must cover the index: with five material sets and four prices, skin 4 is unknown.
    return skin >= 0 && static_cast<std::size_t>(skin) < CharacterSkinSetupObj.size() &&
           static_cast<std::size_t>(skin) < Prices.size();
}

} // namespace vantrel
