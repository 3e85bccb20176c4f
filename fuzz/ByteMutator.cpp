#include "ByteMutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vantrel::fuzz {

namespace {

constexpr std::array<unsigned char, 16> telling = {0x00, 0xff, 0x7f, 0x80, '"', '\\', '{', '}',
                                                   '[', ']', ',', ':', '-', '0', 'e', '.'};

constexpr std::array<std::string_view, 22> tokens = {
    "null", "true", "false", "0", "-1", "1.5", "1e999", "-1e999", "2147483648", "-2147483649",
    "18446744073709551616", "\"\"", "\"x\"", "\"rain\"", "0.5", "100000", "\"\\u0000\"", "\"\\ud800\"", "[]", "{}", "[[[[[[[[[[[[[[[[", "{\"\":{\"\":{\"\":",
};

constexpr std::size_t longestRange = 64;

} // namespace

std::string ByteMutator::mutate(std::string bytes) {
    const std::uint64_t steps = 1 + below(4);
    for (std::uint64_t i = 0; i < steps; ++i) {
        applyOne(bytes);
    }
    return bytes;
}

void ByteMutator::applyOne(std::string& bytes) {
    if (kind_ == Kind::Json && below(5) != 0) {
        replaceScalar(bytes, anyPlace(bytes));
        return;
    }
    if (kind_ == Kind::Binary && below(4) != 0) {
        const std::size_t at = static_cast<std::size_t>(below(bytes.size()));
        if (at < bytes.size()) {
            bytes[at] = static_cast<char>(below(2) == 0 ? bytes[at] ^ (1 << below(8)) : telling[below(telling.size())]);
        }
        return;
    }
    applyAnywhere(bytes);
}

void ByteMutator::applyAnywhere(std::string& bytes) {
    const std::size_t at = anyPlace(bytes);
    const std::size_t length = 1 + static_cast<std::size_t>(below(longestRange));
    switch (below(7)) {
    case 0:
        if (at < bytes.size()) {
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
        }
        break;
    case 1:
        if (at < bytes.size()) {
            bytes[at] = static_cast<char>(telling[below(telling.size())]);
        }
        break;
    case 2: bytes.erase(at, length); break;
    case 3: bytes.insert(anyPlace(bytes), bytes.substr(at, length)); break;
    case 4: bytes.insert(at, tokens[below(tokens.size())]); break;
    case 5: bytes.resize(at); break;
    default: {
        // Swap two ranges: moves whole records and fields past each other.
        const std::size_t other = anyPlace(bytes);
        const std::size_t count = std::min({length, bytes.size() - std::max(at, other)});
        if (count > 0 && (at + count <= other || other + count <= at)) {
            std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                             bytes.begin() + static_cast<std::ptrdiff_t>(at + count),
                             bytes.begin() + static_cast<std::ptrdiff_t>(other));
        }
    }
    }
}

// Most damage makes a file that is no JSON at all; swapping one value for a token keeps it JSON
// (unless the place found is inside a text), so the readers' own checks get the input.
void ByteMutator::replaceScalar(std::string& bytes, std::size_t from) {
    const std::size_t start = bytes.find_first_of(":,[", from);
    if (start == std::string::npos) {
        return;
    }
    const std::size_t valueStart = bytes.find_first_not_of(" \t\r\n", start + 1);
    if (valueStart == std::string::npos || bytes[valueStart] == '{' || bytes[valueStart] == '[') {
        return;
    }
    std::size_t valueEnd = valueStart + 1;
    if (bytes[valueStart] == '"') {
        while (valueEnd < bytes.size() && bytes[valueEnd] != '"') {
            valueEnd += bytes[valueEnd] == '\\' ? 2 : 1;
        }
        valueEnd = std::min(valueEnd + 1, bytes.size());
        const std::size_t next = bytes.find_first_not_of(" \t\r\n", valueEnd);
        if (next != std::string::npos && bytes[next] == ':') {
            replaceScalar(bytes, next); // a field's name: its value is next
            return;
        }
    } else {
        valueEnd = std::min(bytes.find_first_of(",}] \t\r\n", valueStart), bytes.size());
    }
    // The last two tokens open lists and objects they never close: kept for the byte damage.
    bytes.replace(valueStart, valueEnd - valueStart, tokens[below(tokens.size() - 2)]);
}

} // namespace vantrel::fuzz
