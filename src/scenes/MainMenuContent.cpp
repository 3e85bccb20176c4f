#include "scenes/MainMenuContent.h"

#include "scenes/ContentFile.h"
#include "scenes/ContentReader.h"

#include <memory>

namespace vantrel {

MainMenuContent MainMenuContent::load(const std::filesystem::path& path) {
    return parse(ContentFile::readText(path), path.string());
}

MainMenuContent MainMenuContent::parse(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = ContentFile::parse(text, fileName);
    const ContentReader r =
        ContentReader(json, std::make_shared<const std::string>(fileName), "").object({"title", "subtitle", "play", "coins"});
    return {r.field("title").text(false), r.field("subtitle").text(true), r.field("play").text(false),
            r.field("coins").text(false)};
}

} // namespace vantrel
