#pragma once

#include "platform/render/Icon.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The UI's pictures by name, and which picture each sprite name shows. The renderer draws an
// Image's sprite with its icon; a sprite with none keeps the stand-in panel with its letter.
class IconSet {
public:
    // A later icon of the same name replaces the earlier one.
    void addGlyph(const std::string& name, char32_t codepoint);
    void addShape(const std::string& name, IconShape shape);
    // False (and nothing kept) when `icon` names no icon of the set.
    bool mapSprite(const std::string& sprite, const std::string& icon);

    const Icon* find(std::string_view icon) const;
    // The icon the sprite table gives `sprite`, else the icon called `sprite` itself, else none.
    const Icon* forSprite(std::string_view sprite) const;
    std::size_t size() const { return icons_.size(); }
    bool empty() const { return icons_.empty(); }

private:
    std::map<std::string, Icon, std::less<>> icons_;
    std::map<std::string, std::string, std::less<>> sprites_;
};

} // namespace engine
