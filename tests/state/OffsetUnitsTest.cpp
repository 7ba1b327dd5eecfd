/*
 * Checks the offset units: frames, milliseconds and time-scale units. Each unit has a list of
 * steps from which a step is picked by index, and a pair of conversions leads from time-scale
 * units to the shown value and back. The shown value is rounded, frames to halves and the others
 * to wholes, and an unrounded variant keeps the exact position. Results that do not fit 32 bits
 * and unusable time bases give an empty value, while an unknown unit shows a message and gives
 * zero.
 */
#include "state/OffsetUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/MessageCapture.h"

namespace app {
namespace {

using namespace OffsetUnit;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Each unit's list is one string with its fields separated by stars, and the descriptions must
// keep the same order as the steps, since one index serves both.
TEST(StepsDim, FillsStepsAndTheirWordsForEachUnit) {
    const StepLists lists = StepsDim();
    EXPECT_EQ(lists.steps[0], "0.5*1*2*3");
    EXPECT_EQ(lists.steps[1], "20*40*80*160");
    EXPECT_EQ(lists.steps[2], "10*20*40*80");
    EXPECT_EQ(lists.stepsdesc[0], "0.5 Frames*1 Frame*2 Frames*3 Frames");
    EXPECT_EQ(lists.stepsdesc[1], "20 msec*40 msec*80 msec*160 msec");
    EXPECT_EQ(lists.stepsdesc[2],
              "10 TimeScale Units*20 TimeScale Units*40 TimeScale Units*80 TimeScale Units");
}

TEST(OffsetStepFromList, ReadsTheFieldAfterTheStepIndexOrNothingOutsideTheLists) {
    struct Row {
        int32_t unit, stepIndex;
        std::optional<float> step;
    };
    // Step index 0 is the first field. The rows with nothing cover an index just past the end, a
    // negative one, and units outside the three lists. The largest integer is there because adding
    // one to it, to count fields from 1, would overflow.
    const Row rows[] = {
        {Frames, 0, 0.5f},          {Frames, 1, 1.0f},
        {Frames, 3, 3.0f},          {Milliseconds, 0, 20.0f},
        {Milliseconds, 3, 160.0f},  {TimeScaleUnits, 1, 20.0f},
        {TimeScaleUnits, 3, 80.0f}, {Frames, 4, std::nullopt},
        {Frames, -1, std::nullopt}, {Frames, std::numeric_limits<int32_t>::max(), std::nullopt},
        {3, 0, std::nullopt},       {-1, 0, std::nullopt},
    };
    const StepLists lists = StepsDim();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << r.unit << " step " << r.stepIndex);
        EXPECT_EQ(OffsetStepFromList(lists, r.unit, r.stepIndex), r.step);
    }
}

// The expected value is a double so that one row type serves both directions: half frames one way,
// whole units the other.
struct Conversion {
    double value;
    int32_t unit;
    int32_t timeScale;
    float frameRate;
    double expected;
};

TEST(timescaleTOunit, RoundsFramesToHalvesAndOtherUnitsToWholes) {
    // A frame is time scale / frame rate units: 600 / 25 = 24, so 28 units are 1.17 frames and
    // round to 1.0. For milliseconds the value is scaled by 1000 / 600, which makes 25 units 41.67
    // and so 42. Negative values must mirror the positive ones.
    const Conversion rows[] = {
        {36, Frames, 600, 25, 1.5},        // 1.5 frames of 24 units
        {28, Frames, 600, 25, 1.0},        // 1.17 frames to the nearest half
        {-36, Frames, 600, 25, -1.5},      // a difference of offsets keeps its sign
        {150, Frames, 2997, 29.97f, 1.5},  // one frame is 100 units
        {25, Milliseconds, 600, 25, 42},   // 41.67 ms
        {-25, Milliseconds, 600, 25, -42},
        {10.4, TimeScaleUnits, 600, 25, 10},
        {10.5, TimeScaleUnits, 600, 25, 11},  // halves away from zero
        {-10.5, TimeScaleUnits, 600, 25, -11},
        {10.5, TimeScaleUnits, 0, 0, 11},  // no movie is needed for time-scale units
    };
    for (const Conversion& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.value << " in unit " << r.unit << " at " << r.timeScale << "/" << r.frameRate);
        EXPECT_EQ(timescaleTOunit(r.value, r.unit, r.timeScale, r.frameRate), r.expected);
    }
}

TEST(unitTOtimescale, RoundsToWholeTimeScaleUnits) {
    // Half a frame at 600 and 29.97 is 10.01 units and becomes 10, and 41 milliseconds at 600 are
    // 24.6 units and become 25. Halves go away from zero in both directions, so 7.5 gives 8 and
    // -7.5 gives -8.
    const Conversion rows[] = {
        {0.5, Frames, 600, 25, 12},        {0.5, Frames, 600, 29.97f, 10},  // 10.01 units
        {1, Frames, 2997, 29.97f, 100},   {1, Frames, 30000, 29.97f, 1001},
        {-0.5, Frames, 600, 25, -12},      {40, Milliseconds, 600, 25, 24},  {41, Milliseconds, 600, 25, 25},
        {7.5, TimeScaleUnits, 600, 25, 8}, {-7.5, TimeScaleUnits, 0, 0, -8},
    };
    for (const Conversion& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << r.value << " in unit " << r.unit << " at " << r.timeScale << "/" << r.frameRate);
        EXPECT_EQ(unitTOtimescale(r.value, r.unit, r.timeScale, r.frameRate),
                  std::optional<int32_t>(r.expected));
    }
}

TEST(OffsetUnitConversions, UnknownUnitNamesTheConversionAndGivesZero) {
    for (int32_t unit : {3, -1}) {
        SCOPED_TRACE(unit);
        MessageCapture messages;
        EXPECT_EQ(timescaleTOunit(100, unit, 600, 25), 0.0);
        // An unknown unit gives an actual 0 here, not the empty value that stands for a result out
        // of range.
        EXPECT_EQ(unitTOtimescale(100, unit, 600, 25), 0);
        // The messages come in the order of the two calls, and each names the conversion that was
        // asked.
        EXPECT_EQ(messages.texts(),
                  QStringList({"Error 99: Change Programmer - Incorrect Unit at Globals.timescaleTOunit",
                               "Error 99: Change Programmer - Incorrect Unit at Globals.unitTOtimescale"}));
    }
}

TEST(unitTOtimescale, RejectsResultsOutsideThirtyTwoBits) {
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(unitTOtimescale(max, TimeScaleUnits, 600, 25), max);
    EXPECT_EQ(unitTOtimescale(min, TimeScaleUnits, 600, 25), min);
    // The sum is made in double, because adding one to the largest 32-bit integer would overflow
    // before the conversion saw it.
    EXPECT_EQ(unitTOtimescale(double(max) + 1, TimeScaleUnits, 600, 25), std::nullopt);
    EXPECT_EQ(unitTOtimescale(double(min) - 1, TimeScaleUnits, 600, 25), std::nullopt);
    EXPECT_EQ(unitTOtimescale(1e8, Frames, 90000, 25), std::nullopt);  // 3.6e11 units
    // At a time scale of 1000 a millisecond is one unit, so 3e9 stays 3e9, above the limit of
    // 2147483647.
    EXPECT_EQ(unitTOtimescale(3e9, Milliseconds, 1000, 25), std::nullopt);
    // NaN compares false with both limits, so a check that looks only for values too small or too
    // large would let it through.
    EXPECT_EQ(unitTOtimescale(NaN, TimeScaleUnits, 600, 25), std::nullopt);
    EXPECT_EQ(unitTOtimescale(Inf, TimeScaleUnits, 600, 25), std::nullopt);
}

TEST(OffsetUnitConversions, FramesAndMillisecondsOfAnUnusableTimeBaseDivideByNothing) {
    struct Row {
        int32_t unit, timeScale;
        float frameRate;
    };
    // A frame needs both a positive time scale and a positive, finite frame rate, while
    // milliseconds need only the time scale, so their rows keep a valid rate of 25.
    const Row rows[] = {{Frames, 600, 0}, {Frames, 600, NaN},    {Frames, 600, Inf},      {Frames, 600, -25},
                        {Frames, 0, 25},  {Milliseconds, 0, 25}, {Milliseconds, -600, 25}};
    MessageCapture messages;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << r.unit << " at " << r.timeScale << "/" << r.frameRate);
        EXPECT_EQ(unitTOtimescale(12, r.unit, r.timeScale, r.frameRate), std::nullopt);
        // The rounded conversion has no empty value to return and gives 0. Callers that must tell
        // this from a true zero need the unrounded one.
        EXPECT_EQ(timescaleTOunit(12, r.unit, r.timeScale, r.frameRate), 0.0);
        EXPECT_EQ(timescaleTOunitUnrounded(12, r.unit, r.timeScale, r.frameRate), std::nullopt);
    }
    // An unusable time base is handled silently; the message is kept for an unknown unit.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(OffsetUnitConversions, HalfFramesAndWholeUnitsRoundTrip) {
    struct TimeBase {
        int32_t timeScale;
        float frameRate;
    };
    const TimeBase bases[] = {{600, 25},        {600, 29.97f},   {2997, 29.97f}, {30000, 29.97f},
                              {90000, 23.976f}, {48000, 59.94f}, {1000, 24}};
    for (const TimeBase& b : bases) {
        // From -20 to 20 frames in half steps. Rounding to whole units moves a value by at most
        // half a unit, and the shortest frame here is about 20 units, so the result stays well
        // within the quarter frame that would tip it to another half.
        for (int halves = -40; halves <= 40; ++halves) {
            SCOPED_TRACE(testing::Message()
                         << halves << " half frames at " << b.timeScale << "/" << b.frameRate);
            const std::optional<int32_t> units =
                unitTOtimescale(halves / 2.0, Frames, b.timeScale, b.frameRate);
            // An ASSERT, because the value is dereferenced on the next line.
            ASSERT_TRUE(units);
            EXPECT_EQ(timescaleTOunit(*units, Frames, b.timeScale, b.frameRate), halves / 2.0);
        }
    }
    // Whole units over the whole 32-bit range, also past single precision's exact integers.
    for (int32_t units : {std::numeric_limits<int32_t>::min(), -100000, -1, 0, 1, 7, 1 << 24, (1 << 24) + 1,
                          std::numeric_limits<int32_t>::max()}) {
        // 2^24 + 1 would come back as 2^24 if either conversion passed through a float, and the
        // two extremes must come back without being refused as out of range.
        SCOPED_TRACE(units);
        EXPECT_EQ(unitTOtimescale(timescaleTOunit(units, TimeScaleUnits, 600, 25), TimeScaleUnits, 600, 25),
                  units);
    }
    // Unrounded, any number of units comes back exactly, in every unit and time base.
    for (const TimeBase& b : bases)
        for (int32_t unit : {Frames, Milliseconds, TimeScaleUnits})
            for (int32_t units : {1, 7, 1001, (1 << 24) + 1, 2000000001}) {
                SCOPED_TRACE(testing::Message() << units << " in unit " << unit << " at " << b.timeScale);
                // The rounded form could not do this: 7 units at 600 and 25 are 0.29 frames, shown
                // as 0.5, which would return as 12 units. Double precision still leaves an error
                // far below half a unit for 2000000001, so rounding restores the exact number.
                const std::optional<double> v = timescaleTOunitUnrounded(units, unit, b.timeScale, b.frameRate);
                ASSERT_TRUE(v);
                EXPECT_EQ(unitTOtimescale(*v, unit, b.timeScale, b.frameRate), units);
            }
}

}  // namespace
}  // namespace app
