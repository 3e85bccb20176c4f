#pragma once

#include "frontend/CharacterSkins.h"
#include "platform/anim/CharacterAsset.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace vantrel {

// The player's character and the skins it can wear (skins.json): the figure file it is built
// from, the palette names of that figure a skin repaints (its material slots), and per skin its
// name, price, picture and one colour per slot. Read by the skin shop and by every scene that
// shows the player's character. Format: docs/shops.md.
class SkinCatalog {
public:
    static constexpr const char* fileName = "skins.json";
    static constexpr int maxPrice = 100000000;

    struct Skin {
        std::string name;
        int price = 0;
        std::string picture;  // sprite name
        CharacterSkins look;
    };

    std::string file;
    engine::CharacterAsset character;
    std::vector<std::string> slots;
    std::vector<Skin> skins;  // index = skin index of the stored keys

    std::vector<CharacterSkins> records() const;
    std::vector<int> prices() const;
    std::vector<std::string> pictures() const;

    // Reads `path` and the figure file it names (inside the same folder). Throws
    // engine::ContentError naming the file, the field and the value of the first bad one.
    static SkinCatalog load(const std::filesystem::path& path);
    static SkinCatalog parse(std::string_view text, const std::string& fileName, const std::filesystem::path& folder);

private:
    static std::vector<std::string> slotsOf(const engine::ContentReader& r, const engine::FigureDefinition& figure);
    static Skin skinOf(const engine::ContentReader& r, const std::vector<std::string>& slots);
    static std::vector<engine::Color> materialsOf(const engine::ContentReader& r, const std::vector<std::string>& slots);
};

} // namespace vantrel
