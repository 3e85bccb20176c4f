#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A value's JSON text for an error message, cut to `limit` characters (and "..."). It writes no more
// than it shows, so a huge or deeply nested value costs no more than a small one.
class JsonPreview {
public:
    static std::string of(const nlohmann::json& node, std::size_t limit);
    // Text cut to `limit` bytes (and "...") between UTF-8 characters: for messages that quote
    // input, such as the parser's "last read: ..." of an endless string.
    static std::string cut(std::string_view text, std::size_t limit);

    JsonPreview() = delete;
};

} // namespace engine
