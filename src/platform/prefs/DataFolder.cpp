#include "platform/prefs/DataFolder.h"

#include "platform/prefs/SettingsStore.h"

#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Unset and empty mean the same: a shell's VAR= should not redirect the player's data to "".
std::optional<std::string_view> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string_view(value);
}

} // namespace

std::filesystem::path DataFolder::resolve(const std::optional<std::filesystem::path>& fromCommandLine) {
    if (fromCommandLine) {
        if (fromCommandLine->empty()) {
            throw StoreError("the data folder given on the command line is empty");
        }
        return *fromCommandLine;
    }
    if (const auto dataDir = environment("VANTREL_DATA_DIR")) {
        return std::filesystem::path(*dataDir);
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
        return std::filesystem::path(*xdg) / "vantrel";
    }
    if (const auto home = environment("HOME")) {
        return std::filesystem::path(*home) / ".local" / "share" / "vantrel";
    }
    throw StoreError("cannot find a folder for the game's data: HOME is not set (set VANTREL_DATA_DIR or pass "
                     "--data-dir)");
}

} // namespace engine
