#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the player's data lives: --data-dir, else $VANTREL_DATA_DIR, else $XDG_DATA_HOME/vantrel,
// else ~/.local/share/vantrel.
class DataFolder {
public:
    static std::filesystem::path resolve(const std::optional<std::filesystem::path>& fromCommandLine);
    static constexpr const char* settingsFileName = "settings.sqlite3";
};

} // namespace engine
