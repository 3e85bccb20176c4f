#pragma once

#include "platform/render/IconSet.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

// The UI's pictures from their content file (icons.json, see docs/content.md): which glyph of
// the icon font or which silhouette each icon is, and which icon each sprite name shows. A file
// the game cannot use throws engine::ContentError with the file, the field and the value.
class IconSetReader {
public:
    static engine::IconSet load(const std::filesystem::path& path);
    static engine::IconSet parse(std::string_view text, const std::string& fileName);

    IconSetReader() = delete;
};

} // namespace vantrel
