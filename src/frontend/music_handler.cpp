/*
 * Links the music toggle to a stored flag of opposite sense: on stores 0 and starts the music, off
 * stores 1 and does nothing more.
 */
#include "frontend/music_handler.h"

#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

namespace vantrel {

void music_handler::showStoredMusic() { music->setIsOnWithoutNotify(!musicStoredOff()); }

void music_handler::valuechangedSound() {
    if (music->isOn()) {
        engine::SettingsStore::active().setInt(PrefKeys::musicCovers, 0);
        playMainMusic();
    } else {
        engine::SettingsStore::active().setInt(PrefKeys::musicCovers, 1);
    }
}

} // namespace vantrel
