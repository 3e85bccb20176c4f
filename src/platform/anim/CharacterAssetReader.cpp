/*
 * Turns one character file into a CharacterAsset in three stages: load fetches the text, parse
 * makes JSON of it, and read hands each section to its own reader. The figure is read first
 * because clips are checked against its joints, and the machines come last because each is read
 * against the finished clip library.
 */
#include "platform/anim/CharacterAssetReader.h"

#include "platform/anim/AnimatorControllerReader.h"
#include "platform/anim/ClipReader.h"
#include "platform/anim/FigureReader.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {

CharacterAsset CharacterAssetReader::load(const std::filesystem::path& path) {
    return parse(ContentFile::readText(path), path.string());
}

CharacterAsset CharacterAssetReader::parse(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = ContentFile::parse(text, fileName);
    return read(ContentReader(json, std::make_shared<const std::string>(fileName), ""));
}

CharacterAsset CharacterAssetReader::read(const ContentReader& root) {
    const ContentReader o = root.object({"figure", "clips", "machines"});
    CharacterAsset out;
    out.file = o.file();
    out.figure = FigureReader::read(o.field("figure"));
    out.clips = std::make_shared<const AnimationClipLibrary>(ClipReader::read(o.field("clips"), out.figure));
    for (const auto& [name, entry] : o.field("machines").entries(0)) {
        // Every machine gets the same shared library that the asset keeps in out.clips, not a copy
        // of its own.
        out.machines.emplace(name, std::make_shared<const AnimatorController>(AnimatorControllerReader::read(entry, out.clips)));
    }
    return out;
}

} // namespace engine
