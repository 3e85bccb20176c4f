#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace contenttest {

// `doc` with the value at the JSON pointer `pointer` replaced by `value`, or, with no value,
// removed (an array element or an object's field): how the broken-file tables make their copies.
inline nlohmann::json withChange(nlohmann::json doc, const std::string& pointer,
                                 const std::optional<nlohmann::json>& value) {
    const nlohmann::json::json_pointer at(pointer);
    if (value) {
        doc[at] = *value;
    } else if (nlohmann::json& parent = doc[at.parent_pointer()]; parent.is_array()) {
        parent.erase(std::stoul(at.back()));
    } else {
        parent.erase(at.back());
    }
    return doc;
}

} // namespace contenttest
