/*
 * Checks the two texts written for a frame count: feet and frames of a film format, and a plain
 * padded frame number. Both pad with zeros to a minimum width, let larger numbers grow past it,
 * and give up one digit to the minus sign.
 */
#include "state/FrameTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace app {
namespace {

using namespace FilmFormat;
// This value has no positive counterpart in 32 bits, so a sign dropped by plain negation would
// overflow.
constexpr int32_t lowest = std::numeric_limits<int32_t>::min();

TEST(framesToFF, WritesFeetAndFramesOfEachFilmFormat) {
    struct Row {
        int32_t frames, format;
        const char* text;
    };
    // A foot holds 16 frames in the 35 mm format and 40 in the 16 mm one: 506 is 31 * 16 + 10, and
    // 1250 is 31 * 40 + 10. Negative counts are split by their absolute value, so -41 gives one
    // foot and one frame.
    const Row rows[] = {
        {0, Film35mm4Perf, "0000+00"},
        {15, Film35mm4Perf, "0000+15"},
        {16, Film35mm4Perf, "0001+00"},
        {16 * 9999 + 15, Film35mm4Perf, "9999+15"},
        {160000, Film35mm4Perf, "10000+00"},
        {506, Film35mm4Perf, "0031+10"},  // 31 feet 10 frames keeps its "+"
        {16 * 10031 + 10, Film35mm4Perf, "10031+10"},
        {505, Film35mm4Perf, "0031+09"},
        {-506, Film35mm4Perf, "-031+10"},
        {-5, Film35mm4Perf, "-000+05"},
        {lowest, Film35mm4Perf, "-134217728+00"},
        {39, Film16mm, "0000+39"},
        {40, Film16mm, "0001+00"},
        {1250, Film16mm, "0031+10"},
        {-41, Film16mm, "-001+01"},
        {506, 0, "0000+506"},  // another format has no feet
        {5, 35, "0000+05"},
        {-5, 0, "-000+05"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.frames << " frames, format " << r.format);
        EXPECT_EQ(framesToFF(r.frames, r.format), r.text);
    }
}

TEST(framesToFN, WritesAtLeastSixDigitsOrASignAndFive) {
    struct Row {
        int32_t frames;
        const char* text;
    };
    const Row rows[] = {
        {0, "000000"},  {123, "000123"},    {999999, "999999"},   {1000000, "1000000"},
        {-1, "-00001"}, {-12345, "-12345"}, {-123456, "-123456"}, {lowest, "-2147483648"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frames);
        EXPECT_EQ(framesToFN(r.frames), r.text);
    }
}

}  // namespace
}  // namespace app
