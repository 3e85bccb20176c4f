#pragma once

#include <filesystem>

namespace engine {

// Where the game's content files (levels, prices, texts, deployment settings) are read from:
// $VANTREL_CONTENT_DIR if set, else the content folder of the source tree the game was built from.
class ContentFolder {
public:
    static std::filesystem::path path();
    static std::filesystem::path file(const std::filesystem::path& name) { return path() / name; }
};

} // namespace engine
