/*
 * Checks the conversion of seconds to clock text and of hours, minutes and seconds back to
 * seconds. Text is rounded before it is split, so 59.996 carries into the next minute, and
 * 1000000.37, held as 1000000.375 in single precision, ends in .38.
 */
#include "state/ClockText.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(secTOhmmss, RoundsToHundredthsInSinglePrecisionBeforeSplitting) {
    struct Row {
        double seconds;
        const char* text;
    };
    const Row rows[] = {
        {0, "0:00:00.00"},
        {0.29, "0:00:00.29"},
        {1.5, "0:00:01.50"},
        {59.99, "0:00:59.99"},
        {59.995, "0:00:59.99"},  // held just below 59.995
        {59.996, "0:01:00.00"},
        {83.456, "0:01:23.46"},
        {3599.999, "1:00:00.00"},
        {3725.5, "1:02:05.50"},
        {360000, "100:00:00.00"},
        {1000000.37, "277:46:40.38"},
        {1e12, "277777776:38:24.00"},  // hours beyond 32 bits
        {-0.001, "-0:00:00.00"},
        {-83.456, "-0:01:23.46"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        EXPECT_EQ(secTOhmmss(r.seconds), r.text);
    }
}

TEST(hmmssTOsec, TakesTheSignOfTheHoursAlone) {
    struct Row {
        double hours, minutes, seconds, result;
    };
    // The hours' sign applies to the total of the absolute parts: -1, -1, -1 gives -(3600 + 60 +
    // 1), while a negative minute under zero hours counts as positive. Negative zero is not
    // negative.
    const Row rows[] = {
        {1, 30, 15.5, 5415.5}, {-1, 30, 0, -5400}, {0, -5, 0, 300},
        {0, 90, 0, 5400},      {-0.0, 1, 0, 60},   {-1, -1, -1, -3661},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.hours << ", " << r.minutes << ", " << r.seconds);
        EXPECT_EQ(hmmssTOsec(r.hours, r.minutes, r.seconds), r.result);
    }
}

}  // namespace
}  // namespace app
