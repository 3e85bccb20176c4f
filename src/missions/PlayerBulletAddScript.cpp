#include "missions/PlayerBulletAddScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/kits/fps/PlayerDamageHandler.h"

#include <string>
#include <vector>

namespace vantrel {

namespace {
const std::string ammoPrefix = "  ";

// The first inventory among the scene's active objects, in scene order.
engine::fps::Inventory* firstInventoryIn(const engine::Scene& scene) {
    for (const auto& root : scene.roots()) {
        if (auto* found = root->getComponentInChildren<engine::fps::Inventory>()) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

void PlayerBulletAddScript::onCreate() {
    m_Inventory = gameObject().getComponentInChildren<engine::fps::Inventory>(true);
    theInventory = firstInventoryIn(gameObject().scene());
}

engine::fps::PlayerEventHandler* PlayerBulletAddScript::player() {
    if (!m_FPPlayer) {
        m_FPPlayer = gameObject().root().getComponentInChildren<engine::fps::PlayerEventHandler>(true);
    }
    return m_FPPlayer.get();
}

void PlayerBulletAddScript::onEnable() {
    if (auto* p = player()) {
        p->registerListener(*this);
    }
}

void PlayerBulletAddScript::onDisable() {
    if (auto* p = player()) {
        p->unregisterListener(*this);
    }
}

void PlayerBulletAddScript::onUpdate() {
    const engine::fps::PlayerEventHandler* p = player();
    if (p == nullptr) {
        return;
    }
    if (AmmoAmountText) {
        AmmoAmountText->text = ammoText(p->currentWeaponAmmoCount);
    }
    if (p->currentWeaponClipCount <= lowAmmoThreshold && CheckB1) {
        CheckB1 = false;
        freezeEnemies();
    }
}

void PlayerBulletAddScript::freezeEnemies() {
    // The player's damage handler knows the mission manager; combat sits above missions, so ask
    // by name rather than by type.
    if (auto* damage = gameObject().root().getComponentInChildren<engine::fps::PlayerDamageHandler>(true)) {
        damage->gameObject().sendMessage(freezeEnemiesMessage);
    }
    // Holds only until the manager's keeper restores the time scale; the enemies stay off.
    time().setTimeScale(0.0f);
}

void PlayerBulletAddScript::giveUnitsNamed(std::string_view unitName, int amount) {
    if (!theInventory || !m_Inventory) {
        return;
    }
    // Types first: the two inventories may be one, and giving can add banks.
    std::vector<engine::fps::UnitType> matching;
    for (const engine::fps::Inventory::UnitBank& bank : theInventory->unitBanks) {
        if (bank.type && bank.type->name == unitName) {
            matching.push_back(bank.type);
        }
    }
    for (const engine::fps::UnitType& type : matching) {
        m_Inventory->giveUnits(type, amount);
    }
}

std::string PlayerBulletAddScript::ammoText(int rounds) { return ammoPrefix + std::to_string(rounds); }

void PlayerBulletAddScript::AddAmmo() { giveUnitsNamed(bulletUnitName, ammoTopUp); }

void PlayerBulletAddScript::AddGernade() { giveUnitsNamed(grenadeUnitName, grenadeTopUp); }

void PlayerBulletAddScript::ShowBulletPopup() { time().setTimeScale(0.0f); }

void PlayerBulletAddScript::ShowHealthPopup() { time().setTimeScale(0.0f); }

} // namespace vantrel
