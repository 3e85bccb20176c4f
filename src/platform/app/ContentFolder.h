#pragma once

#include <filesystem>

namespace engine {

// Where the game's content files (levels, prices, texts, deployment settings) and its font are
// read from: $VANTREL_CONTENT_DIR if set; else the installed shared folder beside the executable
// (InstallLayout: `<prefix>/share/vantrel/data` and `.../fonts`); else, for a run from the build
// folder, the source tree's content folder and the system's DejaVu font.
class ContentFolder {
public:
    static std::filesystem::path path();
    static std::filesystem::path file(const std::filesystem::path& name) { return path() / name; }
    static std::filesystem::path font();
};

} // namespace engine
