#pragma once

#include "missions/MessageClassList.h"
#include "scenes/MenuLook.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The intro cut-scene: the conversation typed into its chat panel, the two speakers' pictures,
// the skip button that leads on to the main menu and how long the scene's timeline runs.
class IntroContent {
public:
    MenuColors colors;
    std::string title;
    // Sprite names of the left and the right speaker's pictures (the typist's char1 and char2).
    std::string leftPicture;
    std::string rightPicture;
    MessageClassList conversation;
    ButtonLayout skip;
    float timelineSeconds = 30;

    // Throws ContentError (file, field, value) for anything missing, mistyped or unknown.
    static IntroContent load(const std::filesystem::path& path);
    static IntroContent parse(std::string_view text, const std::string& fileName);
};

} // namespace vantrel
