/*
 * Pins the mask and track-size arithmetic on small synthetic bitmaps, with no movie open.
 */
#include <gtest/gtest.h>

#include "geometry/MaskMath.h"

namespace geometry {
namespace {

// The box is half-open: right and bottom are not set, so {8, 0, 712, 576} marks 704 columns.
mov::Bitmap WithBox(int32_t width, int32_t height, Box box) {
    mov::Bitmap mask(width, height);
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            mask.set(x, y, true);
    return mask;
}

TEST(StretchMask, KeepsTheBoxInProportion) {
    const mov::Bitmap stretched = StretchMask(WithBox(720, 576, {8, 0, 712, 576}), 785, 576);
    EXPECT_EQ(stretched.width, 785);
    EXPECT_EQ(stretched.height, 576);
    const auto box = mov::visibleBox(stretched);
    ASSERT_TRUE(box);
    // 785/720 moves the left edge 8 to 8.72 and widens 704 to 767.6; the tolerance of 1 leaves
    // room for edge rounding.
    EXPECT_NEAR(box->left, 9, 1);
    EXPECT_NEAR(box->width(), 768, 1);
    EXPECT_EQ(box->height(), 576);
}

TEST(StretchMask, EmptySourceOrTargetGivesAnEmptyMask) {
    EXPECT_EQ(StretchMask(mov::Bitmap(), 4, 4), mov::Bitmap(4, 4));
    EXPECT_EQ(StretchMask(WithBox(4, 4, {0, 0, 4, 4}), 0, -3).bits.size(), 0u);
}

TEST(ScaledTrackSize, VisiblePartGetsTheTypedSize) {
    // 720 × 768 / 704 = 785.45, rounded to 785.
    EXPECT_EQ(ScaledTrackSize(720, 576, {704, 576}, {768, 576}), (Size{785, 576}));
    EXPECT_EQ(ScaledTrackSize(320, 240, {320, 240}, {640, 480}), (Size{640, 480}));
}

TEST(ScaledTrackSize, RefusesWhatATrackCannotTake) {
    // A one-pixel visible area would multiply the track by the typed size.
    EXPECT_FALSE(ScaledTrackSize(720, 720, {1, 1}, {720, 720}));
    // A visible width of 0 would be the divisor.
    EXPECT_FALSE(ScaledTrackSize(720, 576, {0, 576}, {720, 576}));
    EXPECT_FALSE(ScaledTrackSize(720, 576, {720, 576}, {0, 576}));
}

}  // namespace
}  // namespace geometry
