#include "scenes/MainMenuContent.h"

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReader.h"

#include <memory>

namespace vantrel {

MainMenuContent MainMenuContent::load(const std::filesystem::path& path) {
    return parse(engine::ContentFile::readText(path), path.string());
}

MainMenuContent MainMenuContent::parse(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = engine::ContentFile::parse(text, fileName);
    const engine::ContentReader r =
        engine::ContentReader(json, std::make_shared<const std::string>(fileName), "").object({"title", "subtitle", "play", "coins"});
    return {r.field("title").text(false), r.field("subtitle").text(true), r.field("play").text(false),
            r.field("coins").text(false)};
}

} // namespace vantrel
