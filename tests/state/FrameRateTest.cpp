/*
 * Checks how a video track's frame rate is found. A rate is measured from a sample count and
 * duration or read from a 16.16 number, and either way is empty when it is not a positive, finite
 * number. VideoTrackFrameRate snaps a usable measurement to a known rate or to hundredths. For an
 * unusable one it shows a message and derives the rate from the time scale, with 25 as the last
 * resort.
 */
#include "state/FrameRate.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/MessageCapture.h"

namespace app {
namespace {

// Compared as a whole, so any change of wording or line breaks in the message must be made here
// too.
const QString rateMessage =
    "Couldn't determine the exact frame rate of the movie.\n\nThe frame rate displayed in the Info window "
    "could be wrong.";

TEST(VideoTrackFrameRate, MeasuresSamplesPerSecondAndSnaps) {
    struct Row {
        int64_t samples, duration;
        int32_t timeScale;
        float rate;
    };
    // The rate is samples times time scale divided by duration: 2997 samples over 100 seconds are
    // 29.97. The row with 1001 samples over 40 seconds fixes the rounding, since 25.025 in single
    // precision lies just below the half and goes down to 25.02.
    const Row rows[] = {
        {600, 25 * 600, 600, 24},  // 600 samples over 25 seconds
        {2997, 100 * 2997, 2997, 29.97f},
        {1001, 40 * 1000, 1000, 25.02f},      // 25.025 held just below it
        {24000, 1001 * 1000, 1000, 23.976f},  // 23.976024
        {30, 1, 1, 30},
    };
    MessageCapture messages;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.samples << " samples in " << r.duration << "/" << r.timeScale);
        EXPECT_EQ(
            VideoTrackFrameRate(MeasuredRateFromSamples(r.samples, r.duration, r.timeScale), r.timeScale),
            r.rate);
    }
    // A measurement that succeeds must not show the message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(MeasuredRateFromSamples, GivesNothingForRatesThatAreZeroInfiniteOrUndefined) {
    struct Row {
        int64_t samples, duration;
        int32_t timeScale;
    };
    // A negative duration would give a negative rate, which counts as no measurement just like
    // zero or infinity.
    const Row rows[] = {{0, 1000, 600},  // no samples
                        {10, 0, 600},    // zero duration: infinite
                        {0, 0, 600},     // undefined
                        {10, 1000, 0},   // zero time scale
                        {10, -1000, 600}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.samples << " samples in " << r.duration << "/" << r.timeScale);
        EXPECT_EQ(MeasuredRateFromSamples(r.samples, r.duration, r.timeScale), std::nullopt);
    }
}

TEST(MeasuredRateFromFixed, ReadsSixteenDotSixteenRates) {
    // The upper 16 bits are the whole part and the lower 16 the fraction: 25 << 16 reads as 25,
    // and 1964114 / 65536 is about 29.97.
    EXPECT_EQ(MeasuredRateFromFixed(25 << 16), 25.0f);
    EXPECT_EQ(SnapFrameRate(*MeasuredRateFromFixed(1964114)), 29.97f);  // 29.97 in 16.16
    EXPECT_EQ(MeasuredRateFromFixed(0), std::nullopt);
    EXPECT_EQ(MeasuredRateFromFixed(-(25 << 16)), std::nullopt);
}

TEST(SnapFrameRate, SnapsWithinTheWindowsAndRoundsToHundredthsOutside) {
    struct Row {
        float measured, rate;
    };
    // Only around 23.976 does snapping differ from plain rounding: 23.974 to 23.978 become 23.976,
    // while 23.973 and 23.979 go to 23.97 and 23.98. Around the other rates both ways give the
    // same value, and those rows guard against a window that is too wide, as with 25.006, which
    // must stay 25.01.
    const Row rows[] = {
        {23.9761f, 23.976f},
        {12.5f, 12.5f},
        {15.004f, 15},
        {0.5f, 0.5f},
        // The 23.976 window: its bounds are held just outside it in single precision.
        {23.972f, 23.97f},
        {23.973f, 23.97f},
        {23.974f, 23.976f},
        {23.976f, 23.976f},
        {23.978f, 23.976f},
        {23.979f, 23.98f},
        {23.980f, 23.98f},
        // The other windows: inside or just outside, the same hundredth.
        {23.996f, 24},
        {23.997f, 24},
        {24.003f, 24},
        {24.004f, 24},
        {24.996f, 25},
        {24.997f, 25},
        {25.003f, 25},
        {25.004f, 25},
        {29.966f, 29.97f},
        {29.967f, 29.97f},
        {29.973f, 29.97f},
        {29.974f, 29.97f},
        {29.996f, 30},
        {29.997f, 30},
        {30.003f, 30},
        {30.004f, 30},
        {59.936f, 59.94f},
        {59.937f, 59.94f},
        {59.943f, 59.94f},
        {59.944f, 59.94f},
        {59.996f, 60},
        {59.997f, 60},
        {60.003f, 60},
        {60.004f, 60},
        {25.006f, 25.01f},
        {29.976f, 29.98f},
        {59.946f, 59.95f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.measured);
        EXPECT_EQ(SnapFrameRate(r.measured), r.rate);
    }
}

TEST(FallbackFrameRate, DerivesFromTheTimeScaleOrTakesTwentyFive) {
    struct Row {
        int32_t timeScale;
        float rate;
    };
    // A rate may be the time scale itself (30), its hundredth (2997 gives 29.97) or its thousandth
    // (23976 gives 23.976), provided the result is a known movie rate. 22 and 31 are no such
    // rates, so they give 25, as do zero and negative scales.
    const Row rows[] = {
        {2997, 29.97f}, {25000, 25}, {30, 30}, {2400, 24}, {23976, 23.976f},
        {24, 24},       {600, 25},  // 6 is no movie's rate
        {44100, 25},                // above 32000
        {22, 25},       {31, 25},    {3, 25},  {0, 25},    {-600, 25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.timeScale);
        EXPECT_EQ(FallbackFrameRate(r.timeScale), r.rate);
    }
}

TEST(VideoTrackFrameRate, FailedMeasurementShowsTheMessageAndFallsBack) {
    struct Row {
        std::optional<float> measured;
        int32_t timeScale;
        float rate;
    };
    // Besides the missing value, each number that cannot be a rate counts as failed: zero,
    // infinity, NaN and negatives. 0.004 is positive and finite but becomes 0.00 in hundredths, so
    // it has to be caught after rounding.
    const Row rows[] = {
        {std::nullopt, 2997, 29.97f},
        {std::nullopt, 600, 25},
        {0.0f, 25000, 25},
        {std::numeric_limits<float>::infinity(), 30, 30},
        {std::numeric_limits<float>::quiet_NaN(), 44100, 25},
        {-24.0f, 2400, 24},
        {0.004f, 600, 25},  // rounds to no rate
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.timeScale);
        // Made anew for each row, so the comparison below proves exactly one message per failed
        // measurement.
        MessageCapture messages;
        EXPECT_EQ(VideoTrackFrameRate(r.measured, r.timeScale), r.rate);
        EXPECT_EQ(messages.texts(), QStringList{rateMessage});
    }
}

}  // namespace
}  // namespace app
