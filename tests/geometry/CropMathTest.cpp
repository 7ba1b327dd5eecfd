/*
 * Checks the arithmetic behind cropping without a movie or a window: limiting a single cut,
 * turning a preset row into four cuts, finding the box that is kept and writing a size with its
 * ratio. Cuts are listed in the order top, bottom, left, right. The rule behind most cases is that
 * a cut is never negative and that opposite cuts together leave at least one pixel.
 */
#include <gtest/gtest.h>

#include "geometry/CropMath.h"

namespace geometry {
namespace {

// Joins the four cuts so that they compare with the strings in the tables and a failure prints
// them readably.
std::string Text(const CropAmounts& a) {
    return std::to_string(a[0]) + ", " + std::to_string(a[1]) + ", " + std::to_string(a[2]) + ", " +
           std::to_string(a[3]);
}

// A cut is held between 0 and the size minus the opposite cut minus 1. Right 400 with 30 cut on
// the left of 320 columns gives 320 - 30 - 1 = 289, while left 12 already fits and stays.
TEST(CheckValid, LimitsOfTheParts) {
    struct Row {
        int edge;
        int32_t amount;
        CropAmounts others;
        int32_t width, height, expected;
    };
    for (const Row& row : {
             Row{Top, 500, {0, 0, 0, 0}, 320, 240, 239},   // stored 500 on a 240-high movie
             Row{Top, 300, {0, 20, 0, 0}, 320, 240, 219},  // 240 - 20 - 1
             Row{Top, -5, {0, 0, 0, 0}, 320, 240, 0},
             Row{Top, 1, {0, 239, 0, 0}, 320, 240, 0},  // the bottom leaves one row
             Row{Right, 400, {0, 0, 30, 0}, 320, 240, 289}, Row{Left, 12, {0, 0, 0, 0}, 320, 240, 12},
             Row{Bottom, -1, {0, 0, 0, 0}, 320, 240, 0},  // the down arrow on 0
             Row{Top, 5, {0, 0, 0, 0}, 320, 0, 0},        // no picture: nothing can be cut
         }) {
        SCOPED_TRACE(std::to_string(row.edge) + ": " + std::to_string(row.amount));
        EXPECT_EQ(CheckValid(row.edge, row.amount, row.others, row.width, row.height), row.expected);
    }
}

TEST(PresetAmounts, TableOfThePart) {
    struct Row {
        int32_t width, height;
        // Indexed by preset row, 0 to 6.
        std::array<const char*, 7> results;
    };
    // Row 3 on 640 x 480 keeps 360 rows for 16:9, so 120 are cut, 60 on each side. Rows 5 and 6
    // cut the same total, 104 + 104 = 48 + 160 = 208, but row 6 places the kept band higher.
    for (const Row& row : {
             Row{640,
                 480,
                 {"0, 0, 20, 20", "0, 0, 0, 0", "48, 48, 0, 0", "60, 60, 0, 0", "67, 67, 0, 0",
                  "104, 104, 0, 0", "48, 160, 0, 0"}},
             Row{800,
                 600,
                 {"0, 0, 25, 25", "0, 0, 0, 0", "60, 60, 0, 0", "75, 75, 0, 0", "84, 84, 0, 0",
                  "130, 130, 0, 0", "60, 200, 0, 0"}},
             Row{1024,
                 768,
                 {"0, 0, 32, 32", "0, 0, 0, 0", "77, 77, 0, 0", "96, 96, 0, 0", "107, 107, 0, 0",
                  "166, 166, 0, 0", "76, 256, 0, 0"}},
             Row{640,
                 360,
                 {"0, 0, 95, 95", "0, 0, 80, 80", "0, 0, 20, 20", "0, 0, 0, 0", "7, 7, 0, 0", "44, 44, 0, 0",
                  "2, 86, 0, 0"}},
         }) {
        for (int preset = 0; preset < 7; ++preset) {
            SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) + " row " +
                         std::to_string(preset));
            EXPECT_EQ(Text(PresetAmounts(preset, row.width, row.height)), row.results[size_t(preset)]);
        }
    }
}

TEST(PresetAmounts, MatchingRatiosCropNothing) {
    EXPECT_EQ(Text(PresetAmounts(1, 640, 480)), "0, 0, 0, 0");
    EXPECT_EQ(Text(PresetAmounts(3, 1920, 1080)), "0, 0, 0, 0");
}

TEST(PresetAmounts, AnOddDifferenceLeavesExactlyThePresetSize) {
    // 16:9 on 720 x 480 keeps 405 rows: 38 above and 37 below.
    const CropAmounts a = PresetAmounts(3, 720, 480);
    // The 75 rows to cut cannot be halved, so the top takes the extra one.
    EXPECT_EQ(Text(a), "38, 37, 0, 0");
    EXPECT_EQ(480 - a[Top] - a[Bottom], 405);
}

TEST(PresetAmounts, TopLineNeverGoesAboveThePicture) {
    // Wider than 2.35: nothing is cut vertically, so the band cannot move up.
    EXPECT_EQ(Text(PresetAmounts(6, 2000, 800)), "0, 0, 60, 60");
    // 800 x 400 keeps 340 rows; the band moves up by the 30 rows above it, not by 47.
    EXPECT_EQ(Text(PresetAmounts(6, 800, 400)), "0, 60, 0, 0");
}

TEST(PresetAmounts, EveryPresetLeavesAPixelOnTinyPictures) {
    // Rounding alone could leave nothing: a picture 1 wide at 2.35 would keep 1 / 2.35 = 0.43 of a
    // row. The extreme shapes test both directions.
    for (const auto& [width, height] : {std::pair{2, 4}, {1, 4}, {4, 1}, {1, 1}, {3, 2000}, {2000, 3}})
        for (int preset = 0; preset < 7; ++preset) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " row " +
                         std::to_string(preset));
            const CropAmounts a = PresetAmounts(preset, width, height);
            for (int32_t v : a)
                EXPECT_GE(v, 0);
            EXPECT_GE(height - a[Top] - a[Bottom], 1);
            EXPECT_GE(width - a[Left] - a[Right], 1);
        }
}

TEST(PresetAmounts, NoRowOrNoPictureCropsNothing) {
    // -1 and 7 lie just outside the rows 0 to 6.
    EXPECT_EQ(Text(PresetAmounts(-1, 640, 480)), "0, 0, 0, 0");
    EXPECT_EQ(Text(PresetAmounts(7, 640, 480)), "0, 0, 0, 0");
    EXPECT_EQ(Text(PresetAmounts(3, 0, 0)), "0, 0, 0, 0");
}

TEST(KeptBox, AmountsOfThePart) {
    // 10, 20, 30, 40 on 320 x 240: columns 30 to 279, rows 10 to 219.
    EXPECT_EQ(KeptBox({10, 20, 30, 40}, 320, 240), (Box{30, 10, 280, 220}));
}

// The ratio is width by height rounded to two decimals, with a trailing zero dropped but one
// decimal always kept: 570 / 450 gives 1.27, 720 / 480 gives 1.5 and 200 / 100 gives 2.0. A height
// of zero gives 0.0 instead of a division.
TEST(DimensionText, SizesAndRatios) {
    EXPECT_EQ(DimensionText(640, 480), "640 x 480   (1:1.33)");
    EXPECT_EQ(DimensionText(720, 480), "720 x 480   (1:1.5)");
    EXPECT_EQ(DimensionText(1920, 1080), "1920 x 1080   (1:1.78)");
    EXPECT_EQ(DimensionText(570, 450), "570 x 450   (1:1.27)");
    EXPECT_EQ(DimensionText(200, 100), "200 x 100   (1:2.0)");
    EXPECT_EQ(DimensionText(200, 0), "200 x 0   (1:0.0)");
}

}  // namespace
}  // namespace geometry
