#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The JSON of a content file, or a ContentError for a file that cannot be read or is not JSON.
class ContentFile {
public:
    static std::string readText(const std::filesystem::path& path);
    static nlohmann::json parse(std::string_view text, const std::string& fileName);

    ContentFile() = delete;
};

} // namespace engine
