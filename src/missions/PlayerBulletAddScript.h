#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/kits/fps/Inventory.h"
#include "platform/kits/fps/PlayerEventHandler.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace vantrel {

// The player's ammunition read-out and top-ups. Once per level, when spare ammunition runs low,
// it freezes the current stage's enemies. Starts disabled; the first stage enables it.
class PlayerBulletAddScript : public engine::Behaviour {
public:
    static constexpr int lowAmmoThreshold = 20;
    static constexpr int ammoTopUp = 1500;
    static constexpr int grenadeTopUp = 1;
    static constexpr std::string_view bulletUnitName = "Bullet";
    static constexpr std::string_view grenadeUnitName = "GrenadeThrower";
    // Sent to the player's damage handler, which passes it on to its mission manager.
    static constexpr std::string_view freezeEnemiesMessage = "DeactiveEnemy";

    // Scene-wired.
    engine::Ref<engine::Text> AmmoAmountText;

    // Found at creation / on first use.
    engine::Ref<engine::fps::Inventory> m_Inventory;
    engine::Ref<engine::fps::Inventory> theInventory;
    engine::Ref<engine::fps::PlayerEventHandler> m_FPPlayer;

    // Cleared by the freeze; it never comes back in this object's life.
    bool CheckB1 = true;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    // The read-out's text for `rounds` loaded.
    static std::string ammoText(int rounds);

    void AddAmmo();
    void AddGernade();
    void ShowBulletPopup();
    void ShowHealthPopup();

private:
    engine::fps::PlayerEventHandler* player();
    void freezeEnemies();
    void giveUnitsNamed(std::string_view unitName, int amount);
};

} // namespace vantrel
