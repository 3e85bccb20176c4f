#pragma once

#include "scenes/SceneKinds.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The build list file of the content folder: every scene in build order, with its name, its kind
// and its content file. The format is in docs/content.md.
class BuildList {
public:
    static constexpr const char* fileName = "scenes.json";
    static constexpr std::string_view mainMenuScene = "VantrelMainMenu";
    static constexpr std::string_view secondModeGameplayScene = "Gameplay";

    struct Entry {
        std::string name;
        const SceneKind* kind = nullptr;
        // Inside the content folder.
        std::filesystem::path content;
    };

    // Reads and checks `folder`/scenes.json. Throws ContentError (file, field, value) for a
    // file that cannot be read or is not JSON, a field missing or of the wrong type, an unknown
    // kind, a name used twice, a content file the folder does not hold, or an order that breaks
    // the fixed places: the consent scene at 0, the second mode's menu at 1 and its "Gameplay" at
    // 2, and the start-up chain from the consent scene through the splash scenes to
    // "VantrelMainMenu".
    static std::vector<Entry> load(const std::filesystem::path& folder);
    // The same for text already read; `fileName` is what errors call it.
    static std::vector<Entry> parse(std::string_view text, const std::string& fileName,
                                    const std::filesystem::path& folder);

    BuildList() = delete;
};

} // namespace vantrel
