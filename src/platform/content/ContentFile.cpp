#include "platform/content/ContentFile.h"

#include "platform/content/ContentError.h"
#include "platform/content/JsonNesting.h"
#include "platform/content/JsonPreview.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
// The parser quotes the token it stopped in, which may be a whole unterminated string.
constexpr std::size_t longestParserMessage = 300;
} // namespace

std::string ContentFile::readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ContentError(path.string(), "", ContentError::missing, "cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw ContentError(path.string(), "", ContentError::missing, "cannot be read");
    }
    return text.str();
}

nlohmann::json ContentFile::parse(std::string_view text, const std::string& fileName) {
    try {
        return JsonNesting::parse(text, fileName);
    } catch (const nlohmann::json::exception& e) {
        // The parser's own words carry the place: a syntax error, or a number too large to hold.
        throw ContentError(fileName, "", "text that is not JSON", JsonPreview::cut(e.what(), longestParserMessage));
    }
}

} // namespace engine
