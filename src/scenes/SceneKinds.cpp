#include "scenes/SceneKinds.h"

#include "scenes/ChapterContent.h"
#include "scenes/MainMenuContent.h"
#include "scenes/SkinCatalog.h"
#include "scenes/WeaponModels.h"
#include "scenes/builders/ChapterSceneBuilder.h"
#include "scenes/builders/MainMenuSceneBuilder.h"

#include <array>
#include <memory>

namespace vantrel {

namespace {

template <class Content, void (*build)(engine::Scene&, const Content&)>
engine::SceneBuilder prepare(const std::filesystem::path& contentFile) {
    auto content = std::make_shared<const Content>(Content::load(contentFile));
    return [content](engine::Scene& scene) { build(scene, *content); };
}

// A chapter also wears the weapon models and the player's skins that sit beside its content file.
engine::SceneBuilder prepareChapter(const std::filesystem::path& contentFile) {
    auto content = std::make_shared<const ChapterContent>(ChapterContent::load(contentFile));
    auto weapons = std::make_shared<const WeaponModels>(
        WeaponModels::load(contentFile.parent_path() / WeaponModels::fileName));
    auto skins = std::make_shared<const SkinCatalog>(SkinCatalog::load(contentFile.parent_path() / SkinCatalog::fileName));
    return [content, weapons, skins](engine::Scene& scene) {
        ChapterSceneBuilder::build(scene, *content, *weapons, *skins);
    };
}

const std::array kinds{
    SceneKind{"mainMenu", &prepare<MainMenuContent, &MainMenuSceneBuilder::build>},
    SceneKind{"chapter", &prepareChapter},
};

const std::array<std::string_view, kinds.size()> kindNames = [] {
    std::array<std::string_view, kinds.size()> out{};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        out[i] = kinds[i].name;
    }
    return out;
}();

} // namespace

std::span<const std::string_view> SceneKinds::names() { return kindNames; }

const SceneKind* SceneKinds::find(std::string_view name) {
    for (const SceneKind& kind : kinds) {
        if (kind.name == name) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace vantrel
