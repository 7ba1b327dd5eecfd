/*
 * Checks the preview's pure calculations: where the player goes, what the slider shows, which
 * moment is snapshot and which pixels are painted as cut off. The painting tests work on small
 * in-memory images and read single pixels back on both sides of each edge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry/PreviewMath.h"

namespace geometry {
namespace {

TEST(PreviewPlayerPlace, PartExamples) {
    // The picture is fitted into 320 x 320 and sits on its lower edge: 640 x 360 becomes 320 x
    // 180, so y = 43 + 320 - 180 = 183. The height has 16 more rows, 196.
    EXPECT_EQ(PreviewPlayerPlace(640, 360, 328, 43), QRect(328, 183, 320, 196));
    // A narrow picture is centred: x = 328 + (320 - 240) / 2 = 368.
    EXPECT_EQ(PreviewPlayerPlace(240, 320, 328, 43), QRect(368, 43, 240, 336));
    EXPECT_EQ(PreviewPlayerPlace(160, 120, 328, 43), QRect(328, 123, 320, 256));
}

TEST(PreviewPlayerPlace, NothingForAPictureWithoutArea) {
    EXPECT_FALSE(PreviewPlayerPlace(0, 0, 328, 43));
    EXPECT_FALSE(PreviewPlayerPlace(640, 0, 328, 43));
    EXPECT_FALSE(PreviewPlayerPlace(-5, 480, 328, 43));
}

TEST(PreviewSliderValue, PercentOfTheDuration) {
    EXPECT_EQ(PreviewSliderValue(0, 10), 0);
    EXPECT_EQ(PreviewSliderValue(3.34, 10), 33);
    EXPECT_EQ(PreviewSliderValue(10, 10), 100);
    // A duration of zero or NaN yields 0 instead of a division result that has no valid integer
    // value.
    EXPECT_EQ(PreviewSliderValue(5, 0), 0);
    EXPECT_EQ(PreviewSliderValue(5, std::nan("")), 0);
    EXPECT_EQ(PreviewSliderValue(std::nan(""), 10), 0);
}

TEST(SnapshotTime, TheStartIsTakenWhereTheFirstFrameShows) {
    EXPECT_EQ(SnapshotTime(0), 0.04);
    EXPECT_EQ(SnapshotTime(5), 5.0);
}

TEST(PaintCutOff, AmountsOfThePart) {
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(0xFFFFFFFF);
    int rows = 0;
    // The callback runs once per picture row, 240 times here, kept rows included.
    PaintCutOff(picture, Box{30, 10, 280, 220}, [&] { ++rows; });
    EXPECT_EQ(rows, 240);
    const auto at = [&](int x, int y) { return picture.pixel(x, y); };
    for (int y : {0, 9, 220, 239})
        for (int x : {0, 100, 319})
            EXPECT_EQ(at(x, y), CutOffColour) << x << "," << y;
    for (int x : {0, 29, 280, 319})
        EXPECT_EQ(at(x, 100), CutOffColour) << x;
    // The line lies on the rectangle at (29, 9), 252 x 212: all cut off already here, and the
    // box inside keeps the snapshot.
    for (int x : {30, 150, 279})
        for (int y : {10, 100, 219})
            EXPECT_EQ(at(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(PaintCutOff, TheLineShowsInsideWhenASideIsNotCut) {
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(0xFFFFFFFF);
    PaintCutOff(picture, Box{0, 2, 20, 10});
    // No amount on the left, right and bottom: nothing painted there, the line falls outside.
    EXPECT_EQ(picture.pixel(0, 5), 0xFFFFFFFFu);
    EXPECT_EQ(picture.pixel(19, 9), 0xFFFFFFFFu);
    // Two rows are cut at the top, so the line falls on row 1 and row 2 is the first one kept.
    EXPECT_EQ(picture.pixel(5, 1), CutOffColour);
    EXPECT_EQ(picture.pixel(5, 2), 0xFFFFFFFFu);
}

TEST(PaintCutOff, OtherFormatsAndEmptyPictures) {
    QImage picture(4, 4, QImage::Format_RGB888);
    picture.fill(Qt::white);
    PaintCutOff(picture, Box{1, 1, 3, 3});
    EXPECT_EQ(picture.pixel(0, 0), CutOffColour);
    EXPECT_EQ(picture.pixel(1, 1), 0xFFFFFFFFu);
    QImage empty;
    PaintCutOff(empty, Box{0, 0, 0, 0});
    EXPECT_TRUE(empty.isNull());
}

}  // namespace
}  // namespace geometry
