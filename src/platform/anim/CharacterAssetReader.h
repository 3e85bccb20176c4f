#pragma once

#include "platform/anim/CharacterAsset.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Reads a character file ({ "figure", "clips", "machines" }, see docs/animation.md). A file that
// cannot be read, is not JSON, or has a bad value throws ContentError naming the file, the
// field's path and the value.
class CharacterAssetReader {
public:
    static CharacterAsset load(const std::filesystem::path& path);
    static CharacterAsset parse(std::string_view text, const std::string& fileName);
    static CharacterAsset read(const ContentReader& root);

    CharacterAssetReader() = delete;
};

} // namespace engine
