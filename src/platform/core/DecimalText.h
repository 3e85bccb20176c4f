#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Numbers as text, the same on every platform. The shortest fixed-point form that reads back to
// the same value (what std::to_chars gives with chars_format::fixed), and a reader that takes
// what std::from_chars takes in its general format. Standard libraries without floating-point
// charconv (the web toolchain's) get the same results through these.
class DecimalText {
public:
    struct ParseResult {
        const char* ptr;
        std::errc ec;
    };

    static std::string fixed(float value);
    static std::string fixed(double value);

    // Reads as much of the text as forms a number; on failure the value is left alone and ptr
    // points at the start. An out-of-range number reports result_out_of_range.
    static ParseResult parse(std::string_view text, float& value);
    static ParseResult parse(std::string_view text, double& value);
};

} // namespace engine
