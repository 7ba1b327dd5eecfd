// Track geometry and clip masks on the model.

#include <gtest/gtest.h>

#include "EditTestMovies.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/TrackGeometry.h"

namespace mov {
namespace {

using edit_test::movieWith;
using edit_test::videoTrack;

// The right and bottom edges are outside the rectangle: 10, 20, 150, 100 sets 140 x 80 pixels, x
// from 10 to 149 and y from 20 to 99.
Bitmap rectangleMask(int32_t w, int32_t h, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    Bitmap b(w, h);
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            b.set(x, y, true);
    return b;
}

TEST(EditClipMask, RectangleIsStoredAsBoundingBoxOnly) {
    Track t = videoTrack(1, 10, 24, 600);
    // The mask is 160 x 120 like the track itself, since setTrackClipMask refuses a mask of
    // another size.
    ASSERT_TRUE(setTrackClipMask(t, rectangleMask(160, 120, 10, 20, 150, 100)));
    ASSERT_TRUE(t.clip);
    // Empty data means that the whole box is visible, so the four edges alone must bring the mask
    // back.
    EXPECT_TRUE(t.clip->data.empty());
    EXPECT_EQ(t.clip->top, 20);
    EXPECT_EQ(t.clip->left, 10);
    EXPECT_EQ(t.clip->bottom, 100);
    EXPECT_EQ(t.clip->right, 150);
    std::optional<Bitmap> back;
    ASSERT_TRUE(trackClipMask(t, back));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rectangleMask(160, 120, 10, 20, 150, 100));
}

TEST(EditClipMask, GeneralRegionsComeBackBitForBit) {
    // A ring, a diagonal staircase and a checkerboard corner: shapes with holes, steps and
    // rows that open and close several runs.
    Bitmap ring(64, 48), stairs(64, 48), checker(64, 48);
    for (int32_t y = 0; y < 48; ++y)
        for (int32_t x = 0; x < 64; ++x) {
            // Squared distance from the centre (32, 24). Keeping 100 to 400 gives a ring with
            // radii 10 and 20: (42, 24) has 100 and is set, the centre has 0 and stays a hole.
            const int dx = x - 32, dy = y - 24, r2 = dx * dx + dy * dy;
            ring.set(x, y, r2 <= 400 && r2 >= 100);
            // Each row holds a run of 14 pixels, one further right than the row above: row 20
            // covers x from 11 to 24. The picture's edges cut the run short in some rows.
            stairs.set(x, y, x < y + 5 && x > y - 10);
            // Blocks of 4 x 4 pixels within the top left 16 x 16: the block at (0, 0) is set, the
            // one at (4, 0) is not.
            checker.set(x, y, x < 16 && y < 16 && ((x / 4 + y / 4) % 2 == 0));
        }
    for (const Bitmap& mask : {ring, stairs, checker}) {
        Track t = videoTrack(1, 10, 24, 600);
        // The helper's track is 160 x 120, so its size must be changed to the mask's before the
        // mask is accepted.
        t.header.width = 64 << 16;
        t.header.height = 48 << 16;
        ASSERT_TRUE(setTrackClipMask(t, mask));
        // These shapes need row data. Without it the region would read back as a filled box.
        ASSERT_FALSE(t.clip->data.empty());
        std::optional<Bitmap> back;
        ASSERT_TRUE(trackClipMask(t, back));
        EXPECT_EQ(*back, mask);
    }
}

TEST(EditClipMask, NoneRemovesTheRegionAndWrongSizeIsRefused) {
    Track t = videoTrack(1, 10, 24, 600);
    ASSERT_TRUE(setTrackClipMask(t, rectangleMask(160, 120, 0, 0, 80, 60)));
    EXPECT_EQ(setTrackClipMask(t, Bitmap(10, 10)).code, paramErr);
    // The refused mask left the earlier region in place.
    EXPECT_EQ(t.clip->right, 80);
    ASSERT_TRUE(setTrackClipMask(t, std::nullopt));
    EXPECT_FALSE(t.clip);
    std::optional<Bitmap> none;
    ASSERT_TRUE(trackClipMask(t, none));
    EXPECT_FALSE(none);
}

TEST(EditClipMask, DamagedRegionDataIsAnError) {
    const std::vector<Bytes> damaged = {
        {0x00, 0x05},                                                  // cut short
        {0x00, 0x05, 0x00, 0x02, 0x7F, 0xFF},                          // odd inversion points
        {0x00, 0x05, 0x00, 0x02, 0x00, 0x04, 0x7F, 0xFF, 0x7F, 0xFF},  // never closed
        {0x00, 0x09, 0x7F, 0xFF, 0x00, 0x05, 0x7F, 0xFF, 0x7F, 0xFF},  // rows out of order
    };
    for (const Bytes& data : damaged) {
        // The 10 x 10 box fits well inside the 16 x 16 mask, so the error can come only from the
        // data.
        ClipRegion r;
        r.bottom = 10;
        r.right = 10;
        r.data = data;
        Bitmap b;
        EXPECT_EQ(regionToBitmap(r, 16, 16, b).code, invalidMedia);
    }
}

// A damaged track size must not make the mask ask for gigabytes.
TEST(EditClipMask, ATrackTooLargeForAMaskIsAnErrorWithoutAllocatingIt) {
    // The region itself is a sound 10 x 10 box, so the mask size alone decides: 65535 x 65535 is
    // about 4.3 billion pixels and is refused, 3840 x 2160 is about 8.3 million and is accepted.
    ClipRegion r;
    r.bottom = 10;
    r.right = 10;
    Bitmap b;
    EXPECT_EQ(regionToBitmap(r, 65535, 65535, b).code, memFullErr);
    EXPECT_TRUE(b.bits.empty());
    EXPECT_TRUE(regionToBitmap(r, 3840, 2160, b).ok());
}

TEST(VisibleBox, MeasuresTheVisibleArea) {
    struct Case {
        // Despite its name this is the rectangle of set pixels, the part that stays visible.
        PixelBox dark;  // on a 720 x 576 mask
    } cases[] = {
        {{8, 0, 712, 576}},   // 704 x 576
        {{16, 8, 720, 576}},  // cropped on the left and at the top
        {{0, 0, 720, 576}},   // nothing hidden
    };
    for (const Case& c : cases) {
        const auto box =
            visibleBox(rectangleMask(720, 576, c.dark.left, c.dark.top, c.dark.right, c.dark.bottom));
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, c.dark);
    }
    const auto box = visibleBox(rectangleMask(720, 576, 8, 0, 712, 576));
    EXPECT_EQ(box->width(), 704);
    EXPECT_EQ(box->height(), 576);
}

// Not a rectangle: the leftmost column and the topmost row, which need not be the same pixel's.
TEST(VisibleBox, ScatteredPixelsGiveTheirBoundingBox) {
    // Left 2 comes from the second pixel and top 1 from the first. Right and bottom lie one past
    // the last pixel, 7 + 1 and 8 + 1.
    Bitmap mask(10, 10);
    mask.set(7, 1, true);
    mask.set(2, 8, true);
    EXPECT_EQ(visibleBox(mask), (PixelBox{2, 1, 8, 9}));
    // Two pixels again, now with the leftmost one lower down, so the first row found does not hold
    // the left edge.
    Bitmap ring(10, 10);
    ring.set(2, 7, true);
    ring.set(6, 3, true);
    EXPECT_EQ(visibleBox(ring), (PixelBox{2, 3, 7, 8}));
}

TEST(VisibleBox, NothingWhenNoPixelIsVisible) {
    EXPECT_FALSE(visibleBox(Bitmap(720, 576)));
    EXPECT_FALSE(visibleBox(Bitmap(64, 48)));
    EXPECT_FALSE(visibleBox(Bitmap()));
}

TEST(EditGeometry, MatrixDimensionsLayerAndApertureDimensions) {
    Movie movie = movieWith(videoTrack(1, 10, 24, 600));
    translateTrackMatrix(movie.tracks[0], 40 << 16, 0);
    EXPECT_EQ(trackMatrix(movie.tracks[0]).tx, 40 << 16);
    // The size is the extent of the picture, not its right edge: moved by 40 it spans x from 40 to
    // 200, still 160 wide.
    EXPECT_EQ(baseMovieSize(movie), (PixelSize{160, 120}));

    // A second picture below the first widens the natural size to the union of both.
    Track text = videoTrack(2, 10, 24, 600);
    text.header.width = 240 << 16;
    text.header.height = 30 << 16;
    // Starting at 120 with a height of 30, it ends at 150. Its width of 240 takes in the first
    // picture's span from 40 to 200.
    text.header.matrix.ty = 120 << 16;
    movie.tracks.push_back(text);
    EXPECT_EQ(baseMovieSize(movie), (PixelSize{240, 150}));

    // Taken only after the push_back above, which may move the tracks and would leave an earlier
    // reference dangling.
    Track& t = movie.tracks[0];

    EXPECT_EQ(setTrackDimensions(t, {32768 << 16, 10 << 16}).code, paramErr);
    EXPECT_EQ(trackDimensions(t), (Dimensions{160 << 16, 120 << 16}));
    // 32767 is the largest whole number a signed 16.16 value holds, and 0x8000 is half a pixel, so
    // sizes below one pixel are accepted too.
    ASSERT_TRUE(setTrackDimensions(t, {32767 << 16, 0x8000}));
    EXPECT_EQ(trackDimensions(t), (Dimensions{32767 << 16, 0x8000}));

    setTrackLayer(t, -2);
    EXPECT_EQ(trackLayer(t), -2);

    t.aperture = RawAtom{fourcc("tapt"), Bytes(60, 0)};
    // The order list names the atoms next to each other, so removing the aperture must take out
    // its entry as well as the atom.
    t.kept.order = {fourcc("tkhd"), fourcc("tapt"), fourcc("mdia")};
    removeMovieApertureModeDimensions(movie);
    EXPECT_FALSE(t.aperture);
    EXPECT_EQ(t.kept.order, (std::vector<FourCC>{fourcc("tkhd"), fourcc("mdia")}));
}

TEST(EditGeometry, NoPictureGivesZeroSize) {
    Movie movie = movieWith(videoTrack(1, 10, 24, 600));
    movie.tracks[0].header.width = 0;
    movie.tracks[0].header.height = 0;
    EXPECT_EQ(baseMovieSize(movie), (PixelSize{0, 0}));
}

}  // namespace
}  // namespace mov
