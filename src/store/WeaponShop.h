#pragma once

#include "store/PrefKeys.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The weapon side of a progress store, the same in both modes: the families of weapons it keeps,
// the stat-row list its shop lookups refill (perks()), and the shop's reset.
class WeaponShop {
public:
    // One family's saved keys: an ownership flag and an upgrade level per weapon index.
    struct Family {
        std::string_view ownedPrefix;
        std::string_view levelPrefix;

        int owned(int i) const;
        void setOwned(int i, int value) const;
        int upgradeLevel(int i) const;
        void setUpgradeLevel(int i, int level) const;
    };

    static constexpr Family pistols{PrefKeys::pistolPrefix, PrefKeys::pistolLevelUpdatePrefix};
    // Both modes' assault rifles: one set of keys.
    static constexpr Family assaultRifles{PrefKeys::assaultPrefix, PrefKeys::assaultLevelUpdatePrefix};
    static constexpr Family sniperRifles{PrefKeys::sniperPrefix, PrefKeys::sniperLevelUpdatePrefix};

    // The two families this shop sells, in the order its reset clears them.
    WeaponShop(Family first, Family second) : first_(first), second_(second) {}

    std::vector<std::string>& perks() { return perks_; }
    // perks() refilled with a stat row: the stats, "Level n" for `level`, then the weapon's
    // name if the row has one.
    std::vector<std::string>& showRow(std::span<const std::string_view> stats, int level,
                                      std::optional<std::string_view> name = std::nullopt);
    // perks() emptied: the lookup found no row (a gun or level out of range).
    std::vector<std::string>& showNoRow();

    // The reset button: 5000 coins; in both families, upgrades 0-4 cleared and weapons 1-4 no
    // longer owned (the starter weapon stays).
    void reset() const;

private:
    Family first_;
    Family second_;
    std::vector<std::string> perks_;
};

} // namespace vantrel
