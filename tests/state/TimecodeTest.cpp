/*
 * Checks the text that framesToTC makes from a frame count and a rate name. Most cases are tables
 * of written-out answers run through expectTexts, which also demands that no message is shown.
 * Drop frame is checked minute by minute against label arithmetic done in the test. Unknown rate
 * names have a loop of their own, because there a message is expected for every row.
 */
#include "state/Timecode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "support/MessageCapture.h"

namespace app {
namespace {

struct Row {
    int32_t frames;
    const char* rate;
    const char* text;
};

void expectTexts(std::initializer_list<Row> rows) {
    // One capture serves the whole table, so a message from any row fails the check after the
    // loop.
    MessageCapture messages;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.frames << " at " << r.rate);
        EXPECT_EQ(framesToTC(r.frames, r.rate), r.text);
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The names 23.976, 29.97nd and 59.94nd start again at 24 hours, while 24, 25, 30nd and 60nd count
// on. Drop-frame names put a semicolon before the frames.
TEST(framesToTC, CountsEachRateName) {
    expectTexts({
        {90061, "25", "01:00:02:11"},  // one hour, two seconds, eleven frames
        {0, "30d", "00:00:00;00"},     // no labels skipped at the very start
        {1, "30d", "00:00:00;01"},           {1799, "29.97d", "00:00:59;29"},
        {1800, "29.97d", "00:01:00;02"},     {17981, "29.97d", "00:09:59;29"},
        {17982, "29.97d", "00:10:00;00"},    {3599, "59.94d", "00:00:59;59"},
        {3600, "59.94d", "00:01:00;04"},     {35964, "59.94d", "00:10:00;00"},
        {2073600, "24", "24:00:00:00"},      // 24 hours
        {2073600, "23.976", "00:00:00:00"},  // hours wrap at 24
        {2592000, "29.97nd", "00:00:00:00"}, {2592000, "30nd", "24:00:00:00"},
        {5184000, "59.94nd", "00:00:00:00"}, {5184000, "60nd", "24:00:00:00"},
        {30, "29.97nd", "00:00:01:00"},      {59, "60d", "00:00:00;59"},
        {9000000, "25", "100:00:00:00"},     {1800, "29.97D", "00:01:00;02"},  // rate names in any case
        {1800, "30D", "00:01:00;02"},
    });
}

// At 25 frames a second, 900785 is 36031 seconds and 10 frames. The rows one frame before and
// after it must fit in without a jump.
TEST(framesToTC, WritesThePlainTimecodeAtThirtyOneSecondsTenFramesOfEveryHour) {
    expectTexts({
        {900784, "25", "10:00:31:09"},
        {900785, "25", "10:00:31:10"},
        {900786, "25", "10:00:31:11"},
        {90785, "25", "01:00:31:10"},
        {785, "25", "00:00:31:10"},
        {1079860, "29.97d", "10:00:31;10"},
    });
}

// The sign is written in front of the timecode of the magnitude. The smallest int32_t has the
// magnitude 2147483648, which does not fit the type again, so it cannot simply be negated in 32
// bits.
TEST(framesToTC, WritesAllTheHoursOfANegativeCount) {
    expectTexts({
        {-1, "25", "-00:00:00:01"},
        {-900000, "25", "-10:00:00:00"},
        {-9000000, "25", "-100:00:00:00"},
        {-1800, "29.97d", "-00:01:00;02"},
        {std::numeric_limits<int32_t>::min(), "25", "-23860:55:45:23"},
        {std::numeric_limits<int32_t>::max(), "25", "23860:55:45:22"},
    });
}

// Drop frame: each minute but every tenth starts two (at 60 frames a second four) labels late.
TEST(framesToTC, DropFrameIsExactAtEveryMinuteUpToOneHour) {
    struct DropRate {
        const char* name;
        int32_t perSecond;
    };
    for (DropRate rate : {DropRate{"29.97d", 30}, DropRate{"59.94d", 60}}) {
        // Gives 2 labels at 30 frames a second and 4 at 60.
        const int32_t skipped = rate.perSecond / 15;
        // Nine of ten minutes skip labels: 18000 - 18 = 17982 frames at 30 a second, and 36000 -
        // 36 = 35964 at 60.
        const int32_t tenMinutes = rate.perSecond * 600 - 9 * skipped;
        const int32_t minute = rate.perSecond * 60 - skipped;
        for (int32_t m = 1; m <= 60; ++m) {
            SCOPED_TRACE(testing::Message() << "minute " << m << " at " << rate.name);
            // The first minute of each ten has its full length and the others are shorter. Minute
            // 11 at 29.97d starts at 17982 + 1800 = 19782 and is labelled 00:11:00;02.
            const int32_t first =
                m / 10 * tenMinutes + (m % 10 ? rate.perSecond * 60 + (m % 10 - 1) * minute : 0);
            char expectedFirst[32], expectedLast[32];
            std::snprintf(expectedFirst, sizeof expectedFirst, "%02d:%02d:00;%02d", m / 60, m % 60,
                          m % 10 ? skipped : 0);
            // The frame before belongs to minute m - 1, at most 59, so the hour is still 00.
            std::snprintf(expectedLast, sizeof expectedLast, "00:%02d:59;%02d", m - 1, rate.perSecond - 1);
            EXPECT_EQ(framesToTC(first, rate.name), expectedFirst);
            EXPECT_EQ(framesToTC(first - 1, rate.name), expectedLast);
        }
    }
    // Six blocks of ten minutes, written as plain numbers so that they do not depend on the
    // arithmetic above.
    EXPECT_EQ(framesToTC(107892, "29.97d"), "01:00:00;00");
    EXPECT_EQ(framesToTC(215784, "59.94d"), "01:00:00;00");
}

// The fields are zero whatever the count, but a negative count keeps its sign. 29.97 without d or
// nd is not a known name.
TEST(framesToTC, UnknownRateNameShowsTheMessageAndGivesZeroFieldsWithoutSeparator) {
    const Row rows[] = {
        {100, "26", "00:00:0000"},
        {0, "", "00:00:0000"},
        {-5, "29.97", "-00:00:0000"},
        {std::numeric_limits<int32_t>::min(), "x", "-00:00:0000"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rate);
        // A new capture for each row shows that each call gives exactly one message.
        MessageCapture messages;
        EXPECT_EQ(framesToTC(r.frames, r.rate), r.text);
        EXPECT_EQ(messages.texts(), QStringList{"Error No.99: Change Programmer. - Globals, framesToTC"});
    }
}

}  // namespace
}  // namespace app
