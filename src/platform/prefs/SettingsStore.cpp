/*
 * Chooses the concrete store behind the two factory functions and holds the process-wide pointer
 * to the store in use. setActive() has to install a store before active() is called, which
 * otherwise throws.
 */
#include "platform/prefs/SettingsStore.h"

#include "platform/prefs/MemorySettingsStore.h"
#include "platform/prefs/SqliteSettingsStore.h"

namespace engine {

namespace {
// Not owned: nothing here deletes it, so the installer must keep the store alive while it is
// active.
SettingsStore* activeStore = nullptr;
} // namespace

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file) {
    return SqliteSettingsStore::open(file);
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() { return std::make_unique<MemorySettingsStore>(); }

SettingsStore& SettingsStore::active() {
    if (activeStore == nullptr) {
        throw std::logic_error("no settings store is active: the program must call SettingsStore::setActive "
                               "before anything reads or writes a setting");
    }
    return *activeStore;
}

bool SettingsStore::hasActive() { return activeStore != nullptr; }

void SettingsStore::setActive(SettingsStore* store) { activeStore = store; }

} // namespace engine
