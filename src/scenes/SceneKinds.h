#pragma once

#include "platform/core/SceneManager.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace vantrel {

// A kind of scene the build list can name: how its content file is read and which builder wires
// a scene from it.
struct SceneKind {
    // Reads and checks the content file (ContentError for a bad one) and returns the scene's
    // builder, which holds the content: read once at start-up, built at every load.
    using Prepare = engine::SceneBuilder (*)(const std::filesystem::path& contentFile);

    std::string_view name;
    Prepare prepare;
};

// The map from a kind's name to its builder. A new scene of a known kind is content only; a new
// kind is a builder and one row here.
class SceneKinds {
public:
    static constexpr std::string_view consent = "consent";
    // The second mode's scenes; until that mode arrives, each is a notice that leads back.
    static constexpr std::string_view secondModeMenu = "secondModeMenu";
    static constexpr std::string_view secondModeGameplay = "secondModeGameplay";
    static constexpr std::string_view splash = "splash";
    // The intro cut-scene, the last start-up step before the main menu.
    static constexpr std::string_view intro = "intro";
    static constexpr std::string_view mainMenu = "mainMenu";
    static constexpr std::string_view chapter = "chapter";

    // The names, for the build list's check.
    static std::span<const std::string_view> names();
    // nullptr for a kind this program does not build.
    static const SceneKind* find(std::string_view name);

    SceneKinds() = delete;
};

} // namespace vantrel
