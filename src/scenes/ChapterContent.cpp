#include "scenes/ChapterContent.h"

#include "scenes/ChapterContentParser.h"
#include "scenes/ContentFile.h"
#include "scenes/ContentReader.h"

#include <memory>

namespace vantrel {

ChapterContent ChapterContent::load(const std::filesystem::path& path) {
    return parse(ContentFile::readText(path), path.string());
}

ChapterContent ChapterContent::parse(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = ContentFile::parse(text, fileName);
    return ChapterContentParser::read(ContentReader(json, std::make_shared<const std::string>(fileName), ""));
}

} // namespace vantrel
