/*
 * Checks the conversion of floating-point numbers to decimal text and back. Writing gives the
 * fewest digits that read back to the same value, without an exponent; reading takes the number at
 * the start of a text and reports an error code and where it stopped. Tables of literal texts
 * cover the edge cases, and one test sends extreme values through both directions. The output
 * variable is preset before parsing, so a failed read that changed it would be noticed.
 */
#include "platform/core/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using engine::DecimalText;

namespace {

// The texts std::to_chars gives in fixed format; the health and damage read-outs show these.
TEST(DecimalText, FixedIsTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Negative zero keeps its sign, and a third needs eight digits before it reads back as the
    // same float.
    const Case cases[] = {
        {0.0f, "0"},         {-0.0f, "-0"},         {100.0f, "100"},   {12.5f, "12.5"},
        {0.1f, "0.1"},       {-3.75f, "-3.75"},     {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216"},                  {1e-7f, "0.0000001"},
        {1e10f, "10000000000"},                     {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecimalText::fixed(c.value), c.text) << c.value;
    }
    EXPECT_EQ(DecimalText::fixed(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(DecimalText::fixed(0.1), "0.1");
    // The digits depend on the type: as floats the sum rounds to the same value as 0.3, as doubles
    // it misses 0.3 and needs 17 digits to say so.
    EXPECT_EQ(DecimalText::fixed(0.1f + 0.2f), "0.3");
    EXPECT_EQ(DecimalText::fixed(0.1 + 0.2), "0.30000000000000004");
}

TEST(DecimalText, FixedReadsBackExactlyAcrossTheRange) {
    // Runs from the smallest positive float to the largest. Without an exponent the smallest takes
    // 44 zeros after the point before its first digit.
    const float values[] = {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                            1.17549435e-30f, 7.0e-3f, 123456.789f, 3.4028235e38f};
    for (const float value : values) {
        const std::string text = DecimalText::fixed(value);
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        float back = 0;
        // The result isn't looked at: a failed parse would leave 0, which none of the values
        // equals.
        DecimalText::parse(text, back);
        EXPECT_EQ(back, value) << text;
    }
}

TEST(DecimalText, ParseTakesTheNumberAtTheStart) {
    struct Case {
        const char* text;
        // Characters that belong to the number; the returned pointer must stand right behind them.
        std::size_t used;
        double value;
    };
    // An exponent without digits is not part of the number, so "7e+" ends after the 7. Hexadecimal
    // isn't read, so "0x10" is a 0 that stops at the x, and a comma ends the number.
    const Case cases[] = {
        {"42", 2, 42},         {"-1.5", 4, -1.5},        {".5", 2, 0.5},           {"5.", 2, 5},
        {"2.5e3", 5, 2500},    {"1E-2", 4, 0.01},        {"7e", 1, 7},             {"7e+", 1, 7},
        {"3.25 apples", 4, 3.25}, {"0x10", 1, 0},        {"12,5", 2, 12},
    };
    for (const Case& c : cases) {
        const std::string_view text = c.text;
        // A value that no row expects, so a parse that writes nothing fails the comparison.
        double value = -99;
        const auto result = DecimalText::parse(text, value);
        EXPECT_EQ(result.ec, std::errc{}) << c.text;
        EXPECT_EQ(result.ptr - text.data(), static_cast<std::ptrdiff_t>(c.used)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(DecimalText, ParseReadsInfinityAndNan) {
    float value = 0;
    EXPECT_EQ(DecimalText::parse("-inf", value).ec, std::errc{});
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    const std::string_view infinity = "Infinity!";
    // The whole word counts, 8 letters, and the exclamation mark is left over.
    EXPECT_EQ(DecimalText::parse(infinity, value).ptr, infinity.data() + 8);
    const std::string_view nan = "nan(1)x";
    // The bracketed part belongs to the NaN, so 6 characters are used and the x remains.
    EXPECT_EQ(DecimalText::parse(nan, value).ptr, nan.data() + 6);
    EXPECT_TRUE(std::isnan(value));
}

TEST(DecimalText, ParseRejectsWithoutTouchingTheValue) {
    // A leading plus or space is refused, unlike with strtod, and a point or an exponent needs at
    // least one digit before it can count.
    for (const char* text : {"", "-", ".", "+1", " 1", "e5", "-.e1", "abc"}) {
        const std::string_view view = text;
        float value = 8;
        const auto result = DecimalText::parse(view, value);
        EXPECT_EQ(result.ec, std::errc::invalid_argument) << '"' << text << '"';
        // Nothing was used, so the pointer stays at the start.
        EXPECT_EQ(result.ptr, view.data()) << text;
        EXPECT_EQ(value, 8) << text;
    }
}

TEST(DecimalText, ParseReportsNumbersOutOfRange) {
    // 1e39 lies above the largest float, about 3.4e38, and 1e-50 below the smallest, about
    // 1.4e-45. Too small is an error as well, not a silent 0.
    for (const char* text : {"1e39", "-1e39", "1e-50"}) {
        const std::string_view view = text;
        float value = 8;
        const auto result = DecimalText::parse(view, value);
        EXPECT_EQ(result.ec, std::errc::result_out_of_range) << text;
        // Unlike with invalid text, the pointer moves past the number, so a caller can skip it and
        // read on.
        EXPECT_EQ(result.ptr, view.data() + view.size()) << text;
        EXPECT_EQ(value, 8) << text;
    }
    double wide = 0;
    // The range is that of the target type: the same text fits a double.
    EXPECT_EQ(DecimalText::parse("1e39", wide).ec, std::errc{});
    EXPECT_EQ(wide, 1e39);
}

} // namespace
