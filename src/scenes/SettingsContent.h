#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The texts of the settings panel (settings.json); the format is in docs/content.md.
class SettingsContent {
public:
    static constexpr const char* fileName = "settings.json";
    static constexpr std::size_t bloodOptionCount = 4;

    std::string title;
    std::string music;
    std::string sound;
    std::string sensitivity;
    std::string slower;
    std::string faster;
    std::string bloodColor;
    // The names of the blood colour options, in option order (red, blue, green, yellow).
    std::array<std::string, bloodOptionCount> bloodOptions;
    std::string back;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static SettingsContent load(const std::filesystem::path& path);
    static SettingsContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
