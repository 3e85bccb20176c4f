/*
 * Finds banks by a linear search on type and changes their counts. With two banks of one type,
 * only the first is used.
 */
#include "platform/kits/fps/Inventory.h"

#include <algorithm>

namespace engine::fps {

// The pointer is good only until unitBanks grows or shrinks.
Inventory::UnitBank* Inventory::bank(const UnitType& type) {
    for (UnitBank& b : unitBanks) {
        if (b.type == type) {
            return &b;
        }
    }
    return nullptr;
}

int Inventory::unitCount(const UnitType& type) const {
    for (const UnitBank& b : unitBanks) {
        if (b.type == type) {
            return b.count;
        }
    }
    return 0;
}

int Inventory::giveUnits(const UnitType& type, int amount) {
    if (!type || amount <= 0) {
        return 0;
    }
    UnitBank* b = bank(type);
    if (b == nullptr) {
        unitBanks.push_back({type, 0, -1});
        b = &unitBanks.back();
    }
    // With capacity 10 and count 8, giving 5 adds 2. A bank already over its capacity has room 0,
    // not a negative amount.
    const int room = b->capacity < 0 ? amount : std::max(0, b->capacity - b->count);
    const int added = std::min(amount, room);
    b->count += added;
    return added;
}

bool Inventory::tryRemoveUnits(const UnitType& type, int amount) {
    UnitBank* b = bank(type);
    // All or nothing: a shortfall removes no units.
    if (b == nullptr || amount < 0 || b->count < amount) {
        return false;
    }
    b->count -= amount;
    return true;
}

} // namespace engine::fps
