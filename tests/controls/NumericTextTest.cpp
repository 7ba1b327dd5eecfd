/*
 * Checks the conversion between numbers and the text of a field. IsNumeric decides what counts as
 * a number, Val and FiniteValue read it, and Str writes a text that IsNumeric accepts again.
 */
#include "controls/NumericText.h"

#include <gtest/gtest.h>

using namespace controls;

// The whole text must match, so even a space at either end fails. A point needs a digit on at
// least one side, and an exponent needs digits both before and after its e.
TEST(NumericText, TestAcceptsSignDigitsPointAndExponentOnly) {
    struct Case {
        const char* text;
        bool numeric;
    };
    const Case cases[] = {
        {"0", true},   {"12", true},  {"-3", true},     {"+4", true},   {"2.5", true},     {"-0.25", true},
        {".5", true},  {"5.", true},  {"1e3", true},    {"1E-3", true}, {"2.5e+10", true}, {"", false},
        {"-", false},  {".", false},  {"1,5", false},   {"abc", false}, {"1e", false},     {"1e+", false},
        {" 1", false}, {"1 ", false}, {"1.2.3", false}, {"--1", false}, {"0x10", false},   {"e5", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
}

TEST(NumericText, ValReadsWhatTheTestAccepts) {
    EXPECT_DOUBLE_EQ(Val("+4"), 4);
    EXPECT_DOUBLE_EQ(Val("-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(Val(".5"), 0.5);
    EXPECT_DOUBLE_EQ(Val("1E-3"), 0.001);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
}

// Too large (1e400) and too small (1e-400) both give no value, rather than infinity or zero.
// 16777217 is 2^24 + 1, which a float could not hold exactly.
TEST(NumericText, FiniteValueRefusesNumbersNoDoubleHolds) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"16777217", 16777217.0}, {"+1e39", 1e39}, {"-2.5", -2.5}, {"1e400", std::nullopt},
        {"-1e400", std::nullopt}, {"1e-400", std::nullopt},        {"abc", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FiniteValue(c.text), c.value) << c.text;
    // Val has no way to report a failure, so the number that FiniteValue refuses reads as 0.
    EXPECT_EQ(Val("1e400"), 0);
}

TEST(NumericText, StrWritesPlainShortTextThatPassesTheTestAgain) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is slightly more than 0.3 as a double and must not show its trailing digits, yet
    // 1234567 has to keep all seven of its own.
    const Case cases[] = {{3, "3"},        {-1, "-1"},      {12.5, "12.5"}, {0.1 + 0.2, "0.3"},
                          {1e20, "1e+20"}, {1e-7, "1e-07"}, {0, "0"},       {1234567, "1234567"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Str(c.value), c.text);
        EXPECT_TRUE(IsNumeric(Str(c.value))) << c.text;
    }
}
