#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One node of a content file being read, with the path that leads to it. Every read checks
// presence, type and range and throws a ContentError naming the file, the path and the value,
// so a broken file is reported exactly where it is broken.
class ContentReader {
public:
    ContentReader(const nlohmann::json& node, std::shared_ptr<const std::string> file, std::string path);

    const std::string& path() const { return path_; }
    const std::string& file() const { return *file_; }

    // This node as an object holding exactly these fields: a missing one and an unknown one
    // (most often a typo) are both errors.
    ContentReader object(std::initializer_list<std::string_view> fields) const;
    ContentReader field(std::string_view name) const;
    // An array of minCount to maxCount entries.
    std::vector<ContentReader> elements(std::size_t minCount,
                                        std::size_t maxCount = std::numeric_limits<std::size_t>::max()) const;
    // An object used as a table of named entries, in the file's order.
    std::vector<std::pair<std::string, ContentReader>> entries(std::size_t minCount) const;

    float number(float min, float max) const;
    int integer(int min, int max) const;
    bool boolean() const;
    std::string text(bool allowEmpty) const;
    std::string choice(std::initializer_list<std::string_view> options) const;
    std::string choice(std::span<const std::string_view> options) const;
    Vec3 vec3() const;
    // Three lengths, each above zero.
    Vec3 size3() const;
    Vec2 size2() const;
    // [r, g, b] or [r, g, b, a], each 0 to 1.
    Color color() const;

    // Shorthands for a field of this object.
    float number(std::string_view name, float min, float max) const { return field(name).number(min, max); }
    int integer(std::string_view name, int min, int max) const { return field(name).integer(min, max); }
    bool boolean(std::string_view name) const { return field(name).boolean(); }
    Vec3 vec3(std::string_view name) const { return field(name).vec3(); }
    Color color(std::string_view name) const { return field(name).color(); }

    [[noreturn]] void fail(const std::string& problem) const;

private:
    ContentReader child(const nlohmann::json& node, std::string path) const;
    std::vector<float> numbers(std::size_t minCount, std::size_t maxCount) const;
    double finite() const;

    const nlohmann::json* node_;
    std::shared_ptr<const std::string> file_;
    std::string path_;
};

} // namespace engine
