/*
 * Exercises the resize of the video track on an open movie, beneath the window. MeasureCrop reads
 * the track, its mask and the visible box, and SizeChange uses that measurement to scale the whole
 * track so that the visible part gets the typed size. A measurement therefore has to be taken
 * after the last change of crop or size. The outcomes are kept apart: Done, also when nothing had
 * to change; Refused for sizes or movies that do not qualify; Failed when the track could not take
 * the change.
 */
#include <gtest/gtest.h>

#include "geometry/CropMask.h"
#include "geometry/GeometryFixture.h"
#include "geometry/VideoTrackSize.h"

namespace geometry {
namespace {

class VideoTrackSizeTest : public GeometryFixture {
  protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        open("h264_aac_tc25.mov");  // 160 x 120, the video first
    }
};

TEST_F(VideoTrackSizeTest, WithoutAMaskTheTrackTakesTheTypedSize) {
    const CropMeasure measure = MeasureCrop(movie());
    EXPECT_EQ(measure.track, 1);
    EXPECT_FALSE(measure.mask);
    // Without a mask the visible box is the whole picture.
    EXPECT_EQ(measure.visible, (Box{0, 0, 160, 120}));
    // Measuring must not mark the movie as changed.
    EXPECT_FALSE(Globals::Changes_Made());

    EXPECT_EQ(SizeChange(movie(), measure, {320, 180}), ResizeOutcome::Done);
    EXPECT_EQ(dimensionsOf(1), Pixels(320, 180));
    EXPECT_EQ(mov::baseMovieSize(movie()), (mov::PixelSize{320, 180}));
    EXPECT_TRUE(Globals::Changes_Made());
    EXPECT_TRUE(messages.shown.empty());
    // The recorded base size stays, for "Original Size…".
    EXPECT_EQ(Globals::emOriginalBaseMovieWidth, 160);
}

TEST_F(VideoTrackSizeTest, TheSizeTheTrackHasChangesNothing) {
    EXPECT_EQ(SizeChange(movie(), MeasureCrop(movie()), {160, 120}), ResizeOutcome::Done);
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    EXPECT_FALSE(Globals::Changes_Made());

    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));  // keeps 90 x 90
    // Takes the cropped state as the new starting point; otherwise the crop itself would count as
    // a change in the last check.
    Globals::Changes_SaveOriginalValues();
    const CropMeasure cropped = MeasureCrop(movie());
    const auto mask = clipOf(1);
    // The comparison is with the visible 90 x 90, not the track's 160 x 120, and an equal size
    // leaves the mask alone too.
    EXPECT_EQ(SizeChange(movie(), cropped, {90, 90}), ResizeOutcome::Done);
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    EXPECT_EQ(clipOf(1), mask);
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(VideoTrackSizeTest, WithAMaskTheVisiblePartTakesTheTypedSize) {
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));  // keeps 90 x 90 at (30, 10)
    const CropMeasure measure = MeasureCrop(movie());
    ASSERT_TRUE(measure.mask);
    EXPECT_EQ(measure.visible, (Box{30, 10, 120, 100}));

    EXPECT_EQ(SizeChange(movie(), measure, {180, 180}), ResizeOutcome::Done);
    // 180 / 90 = 2, so the track doubles.
    EXPECT_EQ(dimensionsOf(1), Pixels(320, 240));
    const auto mask = clipOf(1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width, 320);
    EXPECT_EQ(mask->height, 240);
    const auto visible = mov::visibleBox(*mask);
    ASSERT_TRUE(visible);
    // The mask is stretched along with the track: each edge of {30, 10, 120, 100} doubles, leaving
    // 180 x 180 visible.
    EXPECT_EQ(*visible, (Box{60, 20, 240, 200}));
}

TEST_F(VideoTrackSizeTest, SizesATrackCannotTakeAreRefusedAndChangeNothing) {
    const CropMeasure measure = MeasureCrop(movie());
    // 32768 is one above the largest side a track can take.
    for (Size typed : {Size{0, 480}, Size{-720, 480}, Size{720, 0}, Size{40000, 480}, Size{720, 32768}}) {
        SCOPED_TRACE(std::to_string(typed.width) + "x" + std::to_string(typed.height));
        EXPECT_EQ(SizeChange(movie(), measure, typed), ResizeOutcome::Refused);
        EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    }
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(VideoTrackSizeTest, AScaledSizeOutOfRangeIsRefused) {
    // One pixel stays visible: 720 x 720 typed would make the track 115200 x 86400.
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {0, 119, 0, 159}));
    const CropMeasure measure = MeasureCrop(movie());
    EXPECT_EQ(measure.visible, (Box{0, 0, 1, 1}));
    // The typed size is in range by itself; it is the scaled result, 160 × 720 = 115200, that
    // rules it out.
    EXPECT_FALSE(TrackSizeFor(movie(), measure, {720, 720}));
    EXPECT_EQ(SizeChange(movie(), measure, {720, 720}), ResizeOutcome::Refused);
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
}

TEST_F(VideoTrackSizeTest, AMaskThatHidesEverythingIsRefused) {
    ASSERT_EQ(kits::GetTrackIndexMBS(movie(), 1)->SetTrackClipMask(mov::Bitmap(160, 120)), 0);
    const CropMeasure measure = MeasureCrop(movie());
    ASSERT_TRUE(measure.mask);
    // A mask with no pixel set has no visible box, unlike a missing mask, whose box is the whole
    // picture. There is nothing to scale from, so the size is refused.
    EXPECT_FALSE(measure.visible);
    EXPECT_EQ(SizeChange(movie(), measure, {720, 576}), ResizeOutcome::Refused);
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
}

// A mask whose region needs an inversion point at every other pixel of every row: the engine
// reads such a region, but one of its size cannot be written back.
mov::ClipRegion DenseRegion(int32_t width, int32_t height) {
    mov::Bitmap bits(width, height);
    // Filled rows alternate with empty ones, so every row differs from the one above. At 1000 x
    // 120 that makes 1000 points at each of 120 row changes.
    for (int32_t y = 1; y < height; y += 2)
        for (int32_t x = 0; x < width; x += 2)
            bits.set(x, y, true);
    return mov::bitmapToRegion(bits);
}

TEST_F(VideoTrackSizeTest, ATrackThatDoesNotTakeTheSizeKeepsItsSizeAndClip) {
    mov::Track& video = track(1);
    ASSERT_TRUE(mov::setTrackDimensions(video, Pixels(1000, 120)));
    // Set directly on the track, because a region this large could not be stored by way of the
    // mask call.
    video.clip = DenseRegion(1000, 120);
    const mov::ClipRegion before = *video.clip;
    const CropMeasure measure = MeasureCrop(movie());
    ASSERT_TRUE(measure.mask);

    // The visible box is 999 x 119, so the scaled track would be 1001 x 242, well within range.
    // The size passes, and the attempt fails on the mask.
    EXPECT_EQ(SizeChange(movie(), measure, {1000, 240}), ResizeOutcome::Failed);
    EXPECT_EQ(dimensionsOf(1), Pixels(1000, 120));
    ASSERT_TRUE(video.clip);
    // The original region has to come back byte for byte, along with the old size.
    EXPECT_EQ(video.clip->data, before.data);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Sorry. Couldn't complete the operation. This is a bug. Please report this.")});
}

TEST_F(VideoTrackSizeTest, AMovieWithoutAVideoTrackIsLeftAlone) {
    // Clears the state of the movie opened by SetUp before another takes its place.
    ClearMovieState();
    open("sound_only.mov");
    const CropMeasure measure = MeasureCrop(movie());
    // Track numbers start at 1, so 0 stands for no video track.
    EXPECT_EQ(measure.track, 0);
    EXPECT_EQ(SizeChange(movie(), measure, {320, 240}), ResizeOutcome::Refused);
}

}  // namespace
}  // namespace geometry
