#pragma once

#include "scenes/MenuLook.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// What the splash step shows while it starts the services: the game's name and a line under it.
class SplashContent {
public:
    MenuColors colors;
    std::string title;
    std::string subtitle;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static SplashContent load(const std::filesystem::path& path);
    static SplashContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
