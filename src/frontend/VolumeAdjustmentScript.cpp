/*
 * Asks the shared sound manager to play its menu track once, at start. A non-zero musicCovers
 * value means music is off; without a manager nothing happens.
 */
#include "frontend/VolumeAdjustmentScript.h"

#include "frontend/SoundManager_Script.h"
#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

void VolumeAdjustmentScript::onStart() {
    if (engine::SettingsStore::active().getInt(PrefKeys::musicCovers) != 0) {
        return;
    }
    if (SoundManager_Script* manager = SoundManager_Script::_instance.get()) {
        manager->playMusic_Sound(manager->mmSound);
    }
}

} // namespace vantrel
