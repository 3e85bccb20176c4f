#pragma once

#include "platform/prefs/SettingsStore.h"
#include "store/PrefKeys.h"

#include <string_view>

// The read-modify-write steps both progress stores share. Always the active store, never a cache.
namespace vantrel::PrefOps {

inline int read(std::string_view key) { return engine::SettingsStore::active().getInt(key); }

inline void write(std::string_view key, int value) {
    engine::SettingsStore::active().setInt(key, value);
}

// Wraps on overflow like the game always has, without undefined behaviour.
inline void add(std::string_view key, int delta) {
    const unsigned sum = static_cast<unsigned>(read(key)) + static_cast<unsigned>(delta);
    write(key, static_cast<int>(sum));
}

inline void subtract(std::string_view key, int delta) {
    const unsigned difference = static_cast<unsigned>(read(key)) - static_cast<unsigned>(delta);
    write(key, static_cast<int>(difference));
}

inline void zeroFamily(std::string_view prefix, int first, int last) {
    for (int i = first; i <= last; ++i) {
        write(PrefKeys::indexed(prefix, i), 0);
    }
}

} // namespace vantrel::PrefOps
