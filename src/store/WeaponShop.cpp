/*
 * Keeps weapon ownership and upgrade levels in the preference store, and turns stat rows into the
 * one list of strings the shop reads. The Family methods and reset() work on saved keys, while the
 * two show methods touch only perks_.
 */
#include "store/WeaponShop.h"

#include "platform/core/Log.h"
#include "store/PrefOps.h"
#include "store/WeaponLevels.h"

namespace vantrel {

namespace {
constexpr int resetCash = 5000;
constexpr int lastResetWeapon = 4;
} // namespace

int WeaponShop::Family::owned(int i) const { return PrefOps::read(PrefKeys::indexed(ownedPrefix, i)); }

void WeaponShop::Family::setOwned(int i, int value) const {
    PrefOps::write(PrefKeys::indexed(ownedPrefix, i), value);
}

int WeaponShop::Family::upgradeLevel(int i) const { return PrefOps::read(PrefKeys::indexed(levelPrefix, i)); }

void WeaponShop::Family::setUpgradeLevel(int i, int level) const {
    PrefOps::write(PrefKeys::indexed(levelPrefix, i), level);
}

std::vector<std::string>& WeaponShop::showRow(std::span<const std::string_view> stats, int level,
                                              std::optional<std::string_view> name) {
    // Replaces the previous row, so the views must not point into perks_ itself. Five stats at
    // level 2 with a name make seven entries, "Level 3" being the sixth.
    perks_.assign(stats.begin(), stats.end());
    perks_.push_back(WeaponLevels::label(level));
    if (name) {
        perks_.emplace_back(*name);
    }
    return perks_;
}

std::vector<std::string>& WeaponShop::showNoRow() {
    perks_.clear();
    return perks_;
}

void WeaponShop::reset() const {
    PrefOps::write(PrefKeys::cash, resetCash);
    for (const Family& family : {first_, second_}) {
        PrefOps::zeroFamily(family.levelPrefix, 0, lastResetWeapon);
        PrefOps::zeroFamily(family.ownedPrefix, 1, lastResetWeapon);
    }
    engine::Log::error("reset player prefab");
}

} // namespace vantrel
