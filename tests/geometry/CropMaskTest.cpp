#include <gtest/gtest.h>

#include <QImage>
#include <regex>

#include "geometry/CropMask.h"
#include "geometry/GeometryFixture.h"
#include "geometry/VideoTrackSize.h"
#include "platform/av/FrameServices.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieFile.h"
#include "state/CropMasks.h"

namespace geometry {
namespace {

class CropMaskTest : public GeometryFixture {
  protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        open("h264_aac_tc25.mov");  // 160 x 120; frame 15 has stripes 0 to 3 (columns 0 to 39) white
    }
};

TEST_F(CropMaskTest, EveryVideoTrackGetsTheMaskOfTheKeptBox) {
    EXPECT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    const auto mask = clipOf(1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mov::visibleBox(*mask), (Box{30, 10, 120, 100}));
    EXPECT_FALSE(clipOf(2));  // the sound track
    EXPECT_TRUE(messages.shown.empty());
    // The crop keeps the movie's base size: the picture's frame stays, the cut-off part is blank.
    // The size recorded is the picture's that the crop leaves.
    EXPECT_EQ(mov::baseMovieSize(movie()), (mov::PixelSize{160, 120}));
    EXPECT_EQ(Globals::emOriginalBaseMovieWidth, 90);
    EXPECT_EQ(Globals::emOriginalBaseMovieHeight, 90);
    EXPECT_TRUE(Globals::Changes_Made());
}

TEST_F(CropMaskTest, ZeroAmountsStillGiveAMaskThatHidesNothing) {
    EXPECT_TRUE(CreateCrop(movie(), 160, 120, {0, 0, 0, 0}));
    const auto mask = clipOf(1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mov::visibleBox(*mask), (Box{0, 0, 160, 120}));
}

TEST_F(CropMaskTest, ThePictureIsTheBoxTheCropKeeps) {
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {0, 0, 20, 0}));  // the 20 columns on the left cut off
    av::FrameServices frames(movie());
    const auto picture = frames.pictureAt(15.5 / 25);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->size(), QSize(140, 120));
    for (int y : {5, 60, 115}) {
        for (int x : {1, 10, 18})  // columns 21 to 38 of the frame
            EXPECT_GT(qGray(picture->pixel(x, y)), 200) << x << "," << y;
        EXPECT_LT(qGray(picture->pixel(40, y)), 40);  // a black stripe of the frame itself
    }
}

TEST_F(CropMaskTest, AReferenceSaveKeepsTheClipRegion) {
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    const std::string saved = workPath("reference.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(movie(), saved));
    mov::Movie reopened;
    ASSERT_TRUE(mov::openMovieFile(saved, reopened));
    auto mask = kits::GetTrackIndexMBS(reopened, 1)->TrackClipMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(*mask, *clipOf(1));
}

TEST_F(CropMaskTest, UncropRemovesTheMaskAndTheChangeIsSeen) {
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    Globals::Changes_SaveOriginalValues();  // as after a save
    EXPECT_FALSE(Globals::Changes_Made());
    EXPECT_TRUE(Globals::UnCrop(false));
    EXPECT_FALSE(clipOf(1));
    EXPECT_TRUE(Globals::Changes_Made());
}

TEST_F(CropMaskTest, ATrackThatRefusesTheMaskLeavesEveryTrackAsItWas) {
    ClearMovieState();
    open("two_video.mov");
    // A damaged header gives the second video track a size no mask can have.
    mov::Track& second = track(2);
    ASSERT_EQ(mov::mediaType(second), mov::fourcc("vide"));
    second.header.width = -(160 << 16);

    EXPECT_FALSE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    EXPECT_FALSE(clipOf(1));
    EXPECT_FALSE(track(2).clip);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.startsWith(QStringLiteral("Sorry. Couldn't crop the movie.")));
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(CropMaskTest, ATrackOfAnotherSizeGetsTheMaskStretchedToIt) {
    ASSERT_TRUE(mov::setTrackDimensions(track(1), Pixels(320, 240)));
    mov::Matrix half;
    half.a = half.d = 0x8000;  // drawn at half size: the base size stays 160 x 120
    mov::setTrackMatrix(track(1), half);
    ASSERT_EQ(mov::baseMovieSize(movie()), (mov::PixelSize{160, 120}));
    EXPECT_TRUE(CreateCrop(movie(), 160, 120, {10, 20, 30, 40}));
    const auto mask = clipOf(1);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mov::visibleBox(*mask), (Box{60, 20, 240, 200}));
}

// ffprobe's display shape of the video stream: "width height sar dar".
std::string ProbedShape(const std::string& file) {
    return movtest::runCommand(
        "ffprobe -v error -select_streams v:0 -show_entries "
        "stream=width,height,sample_aspect_ratio,display_aspect_ratio -of csv=p=0 " +
        movtest::quoted(file));
}

TEST_F(CropMaskTest, ACroppedResizedSelfContainedSaveReadsWithTheNewSize) {
    ASSERT_TRUE(CreateCrop(movie(), 160, 120, {0, 0, 20, 20}));  // 120 x 120 visible
    const CropMeasure measure = MeasureCrop(movie());
    ASSERT_EQ(SizeChange(movie(), measure, {240, 180}), ResizeOutcome::Done);
    EXPECT_EQ(dimensionsOf(1), Pixels(320, 180));
    const std::string saved = workPath("self-contained.mov");
    ASSERT_TRUE(mov::saveSelfContainedMovie(movie(), saved));

    mov::Movie reopened;
    ASSERT_TRUE(mov::openMovieFile(saved, reopened));
    EXPECT_EQ(mov::trackDimensions(*mov::trackAt(reopened, 1)), Pixels(320, 180));
    ASSERT_TRUE(kits::GetTrackIndexMBS(reopened, 1)->TrackClipMask());

    // 160 x 120 coded, shown 320 x 180: pixels 4:3, the picture 16:9.
    EXPECT_EQ(ProbedShape(saved), "160,120,4:3,16:9\n");
    bool ok = false;
    const std::string discovered =
        movtest::runCommand("gst-discoverer-1.0 -v " + movtest::quoted(saved), &ok);
    ASSERT_TRUE(ok) << discovered;
    EXPECT_NE(discovered.find("Pixel aspect ratio: 4/3"), std::string::npos) << discovered;

    // An exported frame shows the crop: the visible part alone, 240 x 180.
    const std::string exported = workPath("exported.mov");
    const std::string output =
        movtest::runCommand(std::string(MOVTOOL) + " export " + movtest::quoted(saved) + " " +
                                movtest::quoted(exported) + " --format mov-h264 2>&1",
                            &ok);
    ASSERT_TRUE(ok) << output;
    const std::string frame = workPath("frame.png");
    movtest::runCommand("ffmpeg -v error -y -i " + movtest::quoted(exported) +
                            " -vf 'select=eq(n\\,15)' -frames:v 1 " + movtest::quoted(frame),
                        &ok);
    ASSERT_TRUE(ok);
    QImage picture(QString::fromStdString(frame));
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.size(), QSize(240, 180));
    for (int y : {10, 90, 170}) {
        for (int x : {4, 20, 36})  // stripes 1 to 3 of frame 15, from the visible part's left edge
            EXPECT_GT(qGray(picture.pixel(x, y)), 180) << x << "," << y;
        EXPECT_LT(qGray(picture.pixel(50, y)), 40) << y;  // stripe 4, black
    }
}

}  // namespace
}  // namespace geometry
