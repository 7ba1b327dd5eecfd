/*
 * Checks the arithmetic behind the ratio window without opening it. Ratios are rounded only for
 * display, while the sides are derived from exact or typed values; the lock state decides which
 * side stays fixed. The last tests cover the range of valid sizes and the suggestion of multiples
 * of 4.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/RatioMath.h"

namespace geometry {
namespace {

TEST(RatioText, CurrentAndNewRatiosAsShown) {
    struct Row {
        int32_t width, height;
        const char* text;
    };
    // Two decimals at most, with trailing zeros dropped: 1.7778 gives 1.78, but 2.00 gives 2.
    for (const Row& row : {Row{720, 576, "1.25"}, Row{1920, 1080, "1.78"}, Row{640, 480, "1.33"},
                           Row{200, 100, "2"}, Row{720, 480, "1.5"}, Row{200, 150, "1.33"}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        ASSERT_TRUE(RatioText(row.width, row.height));
        EXPECT_EQ(*RatioText(row.width, row.height), row.text);
    }
}

TEST(RatioText, NothingForASideOfZero) {
    EXPECT_FALSE(RatioText(0, 480));
    EXPECT_FALSE(RatioText(720, 0));
}

TEST(RatioDisplay, RoundsOnlyTheText) {
    EXPECT_EQ(RatioDisplay(1.777), "1.78");
    EXPECT_EQ(RatioDisplay(2.0), "2");
    EXPECT_EQ(RatioDisplay(1.3), "1.3");
}

TEST(RatioPresets, SixRowsThirdAndFifthWithoutDescription) {
    const auto& presets = RatioPresets();
    ASSERT_EQ(presets.size(), 6u);
    EXPECT_EQ(RatioPresetRow(presets[0]), "1.25   (5:4 DV)");
    EXPECT_EQ(RatioPresetRow(presets[2]), "1.66");
    EXPECT_EQ(RatioPresetRow(presets[3]), "1.77   (16:9 HDTV)");
    EXPECT_EQ(RatioPresetRow(presets[4]), "1.85");
    EXPECT_EQ(RatioPresetRow(presets[5]), "2.35   (CinemaScope)");
}

TEST(RatioPresets, LabelsAreCutWhereComputedRatiosAreRounded) {
    // A 1920 by 1080 movie shows 1.78 while its preset reads 1.77, as in the crop window.
    EXPECT_EQ(*RatioText(1920, 1080), "1.78");
    EXPECT_STREQ(RatioPresets()[3].shown, "1.77");
    // 500/300 = 1.667 rounds up to 1.67, while the preset label is cut to 1.66, so the two texts
    // must not be compared to recognise a preset.
    EXPECT_EQ(*RatioText(500, 300), "1.67");
    EXPECT_STREQ(RatioPresets()[2].shown, "1.66");
    EXPECT_EQ(RatioPresets()[1].shown, *RatioText(640, 480));
}

TEST(DerivedSide, PartExamples) {
    // The exact text matters: 720 / (4/3) = 540, whereas the shown 1.33 would give 541.
    EXPECT_EQ(DerivedSide(Side::Width, 720, std::stod(RatioPresets()[1].exact)), 540);
    EXPECT_EQ(DerivedSide(Side::Height, 576, std::stod(RatioPresets()[3].exact)), 1024);
    // The typed 1.777 is applied as typed, not as the 1.78 the field shows.
    EXPECT_EQ(DerivedSide(Side::Width, 1920, 1.777), 1080);
}

TEST(DerivedSide, RefusesRatiosAndResultsATrackCannotTake) {
    for (double ratio : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(DerivedSide(Side::Width, 720, ratio)) << ratio;
    EXPECT_FALSE(DerivedSide(Side::Height, 30000, 2.0));  // 60000 wide
    EXPECT_FALSE(DerivedSide(Side::Width, 1, 4.0));       // Round(0.25) = 0 high
    // The largest even result that fits: 16384 would already derive 32768, one above the limit.
    EXPECT_EQ(DerivedSide(Side::Height, 16383, 2.0), 32766);
}

TEST(Locks, AtMostOneSideAndTheRatioControlsFollow) {
    Locks locks;
    EXPECT_FALSE(locks.ratioEnabled());
    locks.toggle(Side::Width);
    EXPECT_TRUE(locks.locked(Side::Width));
    EXPECT_TRUE(locks.ratioEnabled());
    locks.toggle(Side::Height);  // locks the height, unlocks the width
    EXPECT_FALSE(locks.locked(Side::Width));
    EXPECT_TRUE(locks.locked(Side::Height));
    EXPECT_TRUE(locks.ratioEnabled());
    EXPECT_EQ(locks.lockedSide(), Side::Height);
    // Toggling the side that is locked releases it, leaving no locked side.
    locks.toggle(Side::Height);
    EXPECT_FALSE(locks.ratioEnabled());
    EXPECT_FALSE(locks.lockedSide());
}

TEST(SizeLimits, OneTo32767Pixels) {
    EXPECT_TRUE(IsValidSize({1, 32767}));
    EXPECT_FALSE(IsValidSize({0, 480}));
    EXPECT_FALSE(IsValidSize({-720, 480}));
    EXPECT_FALSE(IsValidSize({720, 32768}));
}

TEST(MultipleOf4, PartExamples) {
    struct Row {
        Size typed;
        std::optional<Size> suggestion;
    };
    // No suggestion means both sides are already multiples of 4. Nearest is not the rule for both
    // sides: a width of 721 goes up to 724 although 720 is closer, while a height of 405 goes down
    // to 404. Zero becomes 4, so a suggestion is never an empty size here.
    for (const Row& row : {
             Row{{720, 576}, std::nullopt},
             Row{{718, 576}, Size{720, 576}},
             Row{{720, 405}, Size{720, 404}},
             Row{{721, 403}, Size{724, 404}},
             Row{{0, 480}, Size{4, 480}},
             Row{{0, 0}, Size{4, 4}},
         }) {
        SCOPED_TRACE(std::to_string(row.typed.width) + "x" + std::to_string(row.typed.height));
        EXPECT_EQ(MultipleOf4Suggestion(row.typed), row.suggestion);
    }
}

}  // namespace
}  // namespace geometry
