#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The texts of the stand-in main menu; the format is in docs/content.md.
class MainMenuContent {
public:
    std::string title;
    std::string subtitle;
    std::string play;
    std::string coins;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static MainMenuContent load(const std::filesystem::path& path);
    static MainMenuContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
