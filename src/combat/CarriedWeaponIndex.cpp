/*
 * Both weapon families read their stored index and share one range check against the caller's
 * array size.
 */
#include "combat/CarriedWeaponIndex.h"

#include "platform/core/Log.h"
#include "store/PrefKeys.h"
#include "store/Vantrel_GameConstants.h"

#include <string>

namespace vantrel {

std::size_t CarriedWeaponIndex::within(int stored, std::size_t count, std::string_view key, std::string_view array) {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) {
        return static_cast<std::size_t>(stored);
    }
    engine::Log::warning("store key \"" + std::string(key) + "\" holds " + std::to_string(stored) + ", outside " +
                         std::string(array) + " (" + std::to_string(count) + " entries); using entry 0");
    // A count of 0 also gives 0, so the caller must know its array is not empty before indexing.
    return 0;
}

std::size_t CarriedWeaponIndex::pistol(std::size_t count, std::string_view array) {
    return within(Vantrel_GameConstants::getGunPistol(), count, PrefKeys::pistolGun, array);
}

std::size_t CarriedWeaponIndex::assault(std::size_t count, std::string_view array) {
    return within(Vantrel_GameConstants::getGunAssault(), count, PrefKeys::assaultGun, array);
}

} // namespace vantrel
