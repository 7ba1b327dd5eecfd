// The texts of the full-screen readouts: offset and duration entries and their padding.

#include <gtest/gtest.h>

#include <QLocale>

#include "sync/Readouts.h"

namespace {

using tracksync::DurationText;
using tracksync::OffsetText;
using tracksync::PadEntry;

// Checks the texts as plain strings, without a movie or a window: a number goes in and the exact
// characters come out. Offsets keep their zero, durations drop a zero before the point and may
// carry a sign, and the padding then sets either in a column.
TEST(ReadoutText, OffsetsArePlainDecimals) {
    // 16777217 is 2^24 + 1, which a float cannot hold; the row passes only if the value stays a
    // double on its way to the text.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {12.5, "12.5"},          {3, "3"},
        {0.5, "0.5"},   {1000, "1000"},          {1234567, "1234567"},
        {-2.5, "-2.5"}, {16777217, "16777217"},  {2147483647, "2147483647"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(OffsetText(value), text) << value;
}

TEST(ReadoutText, DurationsHaveNoLeadingZeroAndNoFinalPointZero) {
    struct Case {
        double value;
        bool sign;
        const char* text;
    };
    // Zero is left without a digit: it gives an empty text, or a bare plus where a sign is asked
    // for, and -0.0 must not turn that into a minus.
    const Case cases[] = {
        {250, false, "250"},   {0.5, false, ".5"}, {1000, false, "1000"}, {0, false, ""},
        {12.5, false, "12.5"}, {0, true, "+"},     {2, true, "+2"},       {-0.5, true, "-.5"},
        {-1.5, true, "-1.5"},  {-0.0, true, "+"},  {-3, true, "-3"},      {300.5, false, "300.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DurationText(c.value, c.sign), c.text) << c.value << " " << c.sign;
}

TEST(ReadoutText, EntriesAreRightAlignedInFiveCharacters) {
    EXPECT_EQ(PadEntry(""), "  ???");
    EXPECT_EQ(PadEntry("3"), "    3");
    EXPECT_EQ(PadEntry("+2"), "   +2");
    EXPECT_EQ(PadEntry("250"), "  250");
    // Longer entries are not cut: two blanks stay in front, so five digits take seven characters
    // and joined entries keep apart.
    EXPECT_EQ(PadEntry("12345"), "  12345");
    // Offsets of 0, 12.5 and 3 frames, as the line joins and trims them.
    EXPECT_EQ((PadEntry(OffsetText(0)) + PadEntry(OffsetText(12.5f)) + PadEntry(OffsetText(3))).trimmed(),
              "0  12.5    3");
}

TEST(ReadoutText, ADecimalCommaLocaleStillShowsAPoint) {
    // The default locale belongs to the whole process, so it is kept here and set back at the end
    // for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DurationText(12.5, false), "12.5");
    EXPECT_EQ(OffsetText(12.5f), "12.5");
    QLocale::setDefault(previous);
}

}  // namespace
