/*
 * Turns floating-point numbers into fixed-point text and back through the C library. Writing tries
 * growing decimal counts until the text reads back as the same value. Reading first measures how
 * much of the input is a number by its own grammar, then hands just that part to strtof or strtod.
 * The float and double overloads share one template for each direction.
 */
#include "platform/core/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// The unnamed argument only selects the overload. A float goes through strtof directly, since
// reading it as a double and then narrowing could round twice.
float readBack(const char* text, float) {
    return std::strtof(text, nullptr);
}

double readBack(const char* text, double) {
    return std::strtod(text, nullptr);
}

std::string printed(double value, int decimals) {
    // The first call only measures. The second needs one extra char for the terminator, which the
    // resize then cuts off.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The fewest decimals that read back exactly; printf rounds correctly, so at each count the
// printed form is the closest candidate and the first that reads back is the shortest.
template <class T>
std::string shortestFixed(T value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    // 125 + 24 = 149 for float and 1021 + 53 = 1074 for double: the smallest subnormal float is
    // 2^-149, so this many decimals write any value exactly and the last return needs no check.
    constexpr int mostDecimals = -std::numeric_limits<T>::min_exponent + std::numeric_limits<T>::digits;
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        std::string text = printed(static_cast<double>(value), decimals);
        if (readBack(text.c_str(), T{}) == value) {
            return text;
        }
    }
    return printed(static_cast<double>(value), mostDecimals);
}

// The word must be lower case, as only the text is folded. `at` must not exceed the text's size,
// or the unsigned subtraction wraps.
bool startsWithWord(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return end;
}

// Returns `at` itself when no special word starts there. The longer "infinity" is tried first,
// otherwise its match would end after "inf".
std::size_t specialEnd(std::string_view text, std::size_t at) {
    if (startsWithWord(text, at, "infinity")) {
        return at + 8;
    }
    if (startsWithWord(text, at, "inf")) {
        return at + 3;
    }
    if (!startsWithWord(text, at, "nan")) {
        return at;
    }
    std::size_t end = at + 3;
    if (end < text.size() && text[end] == '(') {
        std::size_t close = end + 1;
        while (close < text.size() && (std::isalnum(static_cast<unsigned char>(text[close])) || text[close] == '_')) {
            ++close;
        }
        // A bracketed suffix counts only when closed: "nan(1)" is taken whole, "nan(1" ends after
        // "nan".
        if (close < text.size() && text[close] == ')') {
            end = close + 1;
        }
    }
    return end;
}

// How much of the text is a number: [-] digits [. digits] [e [+-] digits], or inf / nan.
// Returns 0 when nothing is.
std::size_t numberEnd(std::string_view text) {
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (const std::size_t special = specialEnd(text, start); special != start) {
        return special;
    }
    std::size_t end = digitsFrom(text, start);
    bool anyDigit = end != start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = digitsFrom(text, end + 1);
        // Digits on either side of the point are enough, so "5." and ".5" are numbers and "." is
        // not.
        anyDigit = anyDigit || fraction != end + 1;
        end = fraction;
    }
    if (!anyDigit) {
        return 0;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        // An exponent without digits is left unread: "2e+" ends after the 2, while "2e+3" is taken
        // whole.
        if (const std::size_t digits = digitsFrom(text, exponent); digits != exponent) {
            end = digits;
        }
    }
    return end;
}

template <class T>
DecimalText::ParseResult parseNumber(std::string_view text, T& value) {
    const std::size_t end = numberEnd(text);
    if (end == 0) {
        return {text.data(), std::errc::invalid_argument};
    }
    // The copy supplies the terminator strtof needs and hides the rest of the input: of "0x10"
    // only "0" is passed on, where the full text would be read as hexadecimal.
    const std::string number(text.substr(0, end));
    errno = 0;
    const T read = readBack(number.c_str(), T{});
    // ERANGE may also be set for a subnormal result, which is still usable, so only overflow to
    // infinity or underflow to zero is an error.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) {
        return {text.data() + end, std::errc::result_out_of_range};
    }
    value = read;
    return {text.data() + end, std::errc{}};
}

} // namespace

std::string DecimalText::fixed(float value) {
    return shortestFixed(value);
}

std::string DecimalText::fixed(double value) {
    return shortestFixed(value);
}

DecimalText::ParseResult DecimalText::parse(std::string_view text, float& value) {
    return parseNumber(text, value);
}

DecimalText::ParseResult DecimalText::parse(std::string_view text, double& value) {
    return parseNumber(text, value);
}

} // namespace engine
