#pragma once

#include "scenes/MenuLook.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// A scene that holds a build index for a mode still to come (the second mode's menu and its
// "Gameplay"): a notice and a button back to the main menu.
class ReservedSceneContent {
public:
    MenuColors colors;
    std::string title;
    std::string message;
    std::string back;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static ReservedSceneContent load(const std::filesystem::path& path);
    static ReservedSceneContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
