/*
 * Checks the picture a movie shows at a given time: which frame is chosen, and how edits, matrix,
 * size, clip mask, layers and graphics modes change it. Most tests open a fixture, alter the movie
 * model in memory and only then build FrameServices on it, reading the bar code or comparing
 * pixels with an unaltered rendering. The last tests cover tracks that cannot be decoded and
 * damaged samples, where the rest must still be shown and a message logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/TrackPicture.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/EditList.h"
#include "platform/mov/SampleLocator.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace {

// Counts only video tracks, from 0, since the type is tested before the counter drops. The
// reference points into movie.tracks, so it belongs to that one movie: a copied movie needs its
// own lookup.
mov::Track& videoTrack(mov::Movie& movie, int which = 0) {
    for (mov::Track& t : movie.tracks)
        if (t.media.type() == mov::fourcc("vide") && which-- == 0)
            return t;
    // Ends the calling test as failed, so callers need no check of their own.
    throw std::runtime_error("no video track");
}

struct FrameCase {
    const char* file;
    double fps;
};

class PictureAtTime : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PictureAtTime, ShowsTheFrameOfThatTime) {
    const FrameCase& c = GetParam();
    mov::Movie movie = openMovie(fixture(c.file));
    av::FrameServices frames(movie);
    const double duration = double(movie.header.duration) / movie.header.timeScale;
    // Frame starts, the middle of frames and a time just before a frame ends, in scrubbing order.
    std::vector<double> times;
    // Goes backwards as well as forwards. Frames too close to the end of a shorter fixture are
    // left out by the condition below.
    for (int n : {0, 1, 2, 13, 5, 40, 39, 41, 70, 3})
        if (n / c.fps < duration - 1 / c.fps)
            times.insert(times.end(), {n / c.fps, (n + 0.5) / c.fps, (n + 0.99) / c.fps});
    for (double t : times) {
        auto picture = frames.pictureAt(t);
        ASSERT_TRUE(picture) << t;
        // The small addition keeps a frame's exact start from being rounded down to the frame
        // before, as n / fps * fps can come out just under n.
        EXPECT_EQ(frameNumber(*picture), int(std::floor(t * c.fps + 1e-9))) << c.file << " at " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PictureAtTime,
                         ::testing::Values(FrameCase{"h264_aac_tc25.mov", 25},
                                           FrameCase{"mjpeg_pcm_2997df.mov", 30000.0 / 1001},
                                           FrameCase{"video_23976.mov", 24000.0 / 1001},
                                           FrameCase{"h264_bframes.mov", 25}, FrameCase{"iso.mp4", 25}));

// The movie lasts 4 s and its end is exclusive: 4.0 shows nothing, while 3.95 still lies in frame
// 98, which runs from 3.92 to 3.96.
TEST(MoviePicture, NothingOutsideTheMovie) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    av::FrameServices frames(movie);
    EXPECT_FALSE(frames.pictureAt(-0.5));
    EXPECT_FALSE(frames.pictureAt(4.0));
    EXPECT_FALSE(frames.pictureAt(100.0));
    EXPECT_TRUE(frames.pictureAt(3.95));
}

// The showing order of a track whose decoder and converter are lent out stays the one object
// built for it: the picture's own questions meanwhile build no second one.
TEST(MoviePicture, LendingTheDecodingKeepsTheShowingOrder) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    const mov::Track& track = videoTrack(movie);
    av::MoviePicture picture;
    const mov::PresentationIndex* index = picture.indexOf(track);
    ASSERT_TRUE(index);
    av::MoviePicture::Decoding lent = picture.lendDecoding(track);
    // Compares addresses, not contents: an index built anew with equal entries would fail here.
    EXPECT_EQ(&lent.frames->index(), index);
    EXPECT_EQ(picture.indexOf(track), index);
    EXPECT_TRUE(picture.render(movie, movie.header.timeScale));  // drawn all the same, with a decoder of its own
    picture.giveBackDecoding(movie, std::move(lent));
    EXPECT_EQ(picture.indexOf(track), index);
}

TEST(MoviePicture, AnOffsetShowsEarlierFrames) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    const int n = 7;
    // Seven frames' worth of movie time, 0.28 s, so that every frame shows seven places later: the
    // time of frame 30 now gives frame 23.
    ASSERT_TRUE(mov::setTrackOffset(movie, videoTrack(movie), n * movie.header.timeScale / 25));
    av::FrameServices frames(movie);
    EXPECT_FALSE(frames.pictureAt(0.1));  // the empty edit shows nothing
    for (int f : {n, n + 1, 30, 60, 99}) {
        auto picture = frames.pictureAt((f + 0.5) / 25);
        ASSERT_TRUE(picture) << f;
        EXPECT_EQ(frameNumber(*picture), f - n);
    }
}

TEST(MoviePicture, AScaledTrackShowsTheFrameOfHalfTheTime) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    mov::Track& video = videoTrack(movie);
    const int64_t duration = int64_t(video.header.duration);
    // Stretches the track from 4 s to 8 s without touching the media. Movie time 1.23 s then
    // stands for media time 0.615 s, which is 15.375 frames in, so frame 15 is due.
    ASSERT_TRUE(mov::scaleTrackSegment(movie, video, 0, duration, 2 * duration));
    av::FrameServices frames(movie);
    for (double t : {0.0, 0.05, 0.5, 1.23, 3.0, 5.5, 7.9}) {
        auto picture = frames.pictureAt(t);
        ASSERT_TRUE(picture) << t;
        EXPECT_EQ(frameNumber(*picture), int(std::floor(t / 2 * 25 + 1e-9))) << t;
    }
}

TEST(MoviePicture, AMatrixTranslationMovesThePicture) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    av::FrameServices plain(movie);
    const QImage before = *plain.pictureAt(1.0);

    mov::Movie moved = movie;
    mov::Matrix m;
    // The offsets are 16.16 fixed point, so the shift by 16 makes whole pixels.
    m.tx = 10 << 16;
    m.ty = 20 << 16;
    mov::setTrackMatrix(videoTrack(moved), m);
    av::FrameServices frames(moved);
    const QImage after = *frames.pictureAt(1.0);
    // The picture grows rather than moves: it still begins at the movie's origin, so 160 x 120
    // becomes 170 x 140 with an uncovered strip at the left and top.
    ASSERT_EQ(after.size(), before.size() + QSize(10, 20));
    for (int y = 0; y < before.height(); y += 7)
        for (int x = 0; x < before.width(); x += 5)
            ASSERT_EQ(after.pixel(x + 10, y + 20), before.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(qGray(after.pixel(5, 5)), 0);  // uncovered: the black background
}

TEST(MoviePicture, AGivenSizeScalesThePicture) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    av::FrameServices frames(movie);
    for (bool highQuality : {false, true}) {
        // Doubles the width and halves the height, so the proportions are deliberately not kept.
        // The bar code survives because its stripes run the full height. At 25 fps, 2.0 s is frame
        // 50.
        auto picture = frames.pictureAt(2.0, QSize(320, 60), highQuality);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), QSize(320, 60));
        EXPECT_EQ(frameNumber(*picture), 50);
    }
}

TEST(MoviePicture, AClipMaskShowsItsBoxAndBlanksWhatItHides) {
    mov::Movie movie = openMovie(fixture("h264_aac_tc25.mov"));
    mov::Track& video = videoTrack(movie);
    mov::Bitmap mask(160, 120);
    // The hole lies wholly inside the visible box, so it must not change the box's bounds, only
    // blank pixels within it.
    const QRect visible(40, 30, 60, 50), hole(50, 40, 10, 10);
    // QRect's right() and bottom() are the last pixels inside, here 99 and 79, hence the inclusive
    // comparisons.
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            mask.set(x, y, !hole.contains(x, y));
    ASSERT_TRUE(mov::setTrackClipMask(video, mask));
    EXPECT_EQ(av::pictureBox(movie), visible);
    EXPECT_EQ(mov::shownMovieSize(movie), (mov::PixelSize{60, 50}));
    EXPECT_EQ(mov::baseMovieSize(movie), (mov::PixelSize{160, 120}));  // the stored form stays
    av::FrameServices frames(movie);
    mov::Movie unmasked = openMovie(fixture("h264_aac_tc25.mov"));
    av::FrameServices reference(unmasked);
    const QImage clipped = *frames.pictureAt(3.0), full = *reference.pictureAt(3.0);
    ASSERT_EQ(clipped.size(), visible.size());
    for (int y = 0; y < visible.height(); ++y)
        for (int x = 0; x < visible.width(); ++x) {
            // The clipped picture begins at the box's corner: its pixel (0, 0) is (40, 30) of the
            // full picture, and the hole appears at (10, 10).
            const QPoint at = visible.topLeft() + QPoint(x, y);
            if (hole.contains(at))
                ASSERT_EQ(clipped.pixel(x, y) & 0xffffff, 0u) << x << "," << y;
            else
                ASSERT_EQ(clipped.pixel(x, y), full.pixel(at)) << x << "," << y;
        }
}

// The two tracks of two_video.mov: track 1 shows n, track 2 shows 1000 + n.
struct TwoTracks {
    mov::Movie movie = openMovie(fixture("two_video.mov"));
    // ffmpeg enables only the first track of a kind.
    TwoTracks() { videoTrack(movie, 1).header.flags |= mov::TrackHeader::Enabled; }
    // The picture of one of the two video tracks with the other one disabled.
    QImage alone(int which, double t) {
        // Works on a copy, so both tracks stay enabled in the shared movie.
        mov::Movie m = movie;
        videoTrack(m, 1 - which).header.flags &= ~uint32_t(mov::TrackHeader::Enabled);
        av::FrameServices frames(m);
        return frames.pictureAt(t).value();
    }
};

TEST(MoviePicture, LowerLayersAreOnTop) {
    TwoTracks two;
    // Each track takes its turn in front, so the order of the tracks in the file cannot produce
    // the right answer both times. At 0.5 s frame 12 is due, giving 12 or 1012.
    for (int16_t top : {0, 1}) {
        mov::Movie movie = two.movie;
        videoTrack(movie, top).header.layer = -1;
        av::FrameServices frames(movie);
        EXPECT_EQ(frameNumber(*frames.pictureAt(0.5)), (top ? 1000 : 0) + 12) << top;
    }
}

TEST(MoviePicture, BlendMixesWithTheGreyLevel) {
    TwoTracks two;
    const QImage bottom = two.alone(0, 0.5), top = two.alone(1, 0.5);
    mov::Movie movie = two.movie;
    mov::Track& over = videoTrack(movie, 1);
    over.header.layer = -1;
    over.media.infoHeader.graphicsMode = 0x20;
    over.media.infoHeader.opColor = {0x4000, 0x4000, 0x4000};  // a quarter
    av::FrameServices frames(movie);
    const QImage mixed = *frames.pictureAt(0.5);
    // Steps of 10 from x = 5 hit the middle of each 10-pixel stripe, away from the blurred edges.
    for (int y = 10; y < 120; y += 20)
        for (int x = 5; x < 160; x += 10) {
            // A top value of 200 over a bottom value of 40 should give 50 + 30 = 80. The tolerance
            // of 2 takes up rounding, and 0x4000 being a hair more than a quarter of 0xffff.
            const double expected = 0.25 * qRed(top.pixel(x, y)) + 0.75 * qRed(bottom.pixel(x, y));
            ASSERT_NEAR(qRed(mixed.pixel(x, y)), expected, 2.0) << x << "," << y;
        }
}

TEST(MoviePicture, TransparentLetsTheKeyColourThrough) {
    TwoTracks two;
    const QImage bottom = two.alone(0, 0.5), top = two.alone(1, 0.5);
    mov::Movie movie = two.movie;
    mov::Track& over = videoTrack(movie, 1);
    over.header.layer = -1;
    over.media.infoHeader.graphicsMode = 0x24;
    // The key: the colour of the top picture's first dark stripe.
    const QRgb dark = top.pixel(160 / 32, 60);
    // Makes sure the key really is a dark stripe: 1012 is even, so its stripe 0 must be dark.
    ASSERT_LT(qGray(dark), 60);
    // Multiplying by 257 widens 8 bits to 16 by repeating the byte: 16 becomes 0x1010 and 255
    // becomes 0xffff.
    over.media.infoHeader.opColor = {uint16_t(qRed(dark) * 257), uint16_t(qGreen(dark) * 257),
                                     uint16_t(qBlue(dark) * 257)};
    av::FrameServices frames(movie);
    const QImage keyed = *frames.pictureAt(0.5);
    int keyedPixels = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = (2 * bit + 1) * 160 / 32, y = 60;
        // Compression can leave dark stripes slightly different from each other, so each is
        // compared with the exact key instead of being taken as keyed for being dark. Stripe 3
        // tells most when it matches: it is dark in 1012 but bright in 12.
        const bool key = top.pixel(x, y) == dark;
        keyedPixels += key;
        EXPECT_EQ(keyed.pixel(x, y), key ? bottom.pixel(x, y) : top.pixel(x, y)) << bit;
    }
    EXPECT_GT(keyedPixels, 0);
}

TEST(MoviePicture, ATrackWithoutDecoderIsSkipped) {
    TwoTracks two;
    mov::Movie movie = two.movie;
    // A format code that no decoder handles. The other track must still be drawn, and the message
    // must name the code.
    videoTrack(movie, 0).media.samples.descriptions[0].format = mov::fourcc("zzzz");
    LogCapture log;
    av::FrameServices frames(movie);
    auto picture = frames.pictureAt(0.5);
    ASSERT_TRUE(picture);
    EXPECT_EQ(frameNumber(*picture), 1012);
    EXPECT_TRUE(log.messages.join("\n").contains("no decoder for 'zzzz'"))
        << log.messages.join("\n").toStdString();
    // With both tracks undecodable there is no picture at all, not a black one.
    videoTrack(movie, 1).media.samples.descriptions[0].format = mov::fourcc("zzzz");
    av::FrameServices nothing(movie);
    EXPECT_FALSE(nothing.pictureAt(0.5));
}

// Damaged samples: the bytes of some samples overwritten with noise or cut short.
TEST(MoviePicture, DamagedSamplesGiveBlankFramesAndAMessage) {
    const std::string path = testing::TempDir() + "damaged.mov";
    std::filesystem::copy_file(fixture("h264_bframes.mov"), path,
                               std::filesystem::copy_options::overwrite_existing);
    // Opened before the damage is done. The noise goes only into sample data, so the tables read
    // here still describe the file's layout.
    mov::Movie movie = openMovie(path);
    mov::Track& video = videoTrack(movie);
    // A fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    {
        // Opening for both reading and writing keeps the file's contents; writing alone would
        // empty it. The enclosing block closes the stream, so the noise is in the file before
        // decoding starts.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        mov::SampleLocator locator(video.media.samples);
        for (uint32_t sample : {0u, 5u, 13u, 30u}) {
            const mov::SampleLocation where = locator.locate(sample);
            f.seekp(std::streamoff(where.offset));
            for (uint32_t i = 0; i < where.size; ++i)
                f.put(char(random()));
        }
    }
    // Truncated samples: the sample table claims less than the sample holds.
    for (uint32_t sample : {20u, 40u})
        video.media.samples.sampleSizes[sample] =
            std::max<uint32_t>(1, video.media.samples.sampleSizes[sample] / 3);
    LogCapture log;
    av::FrameServices frames(movie);
    int shown = 0;
    // Which frames go blank is left open, as damage can spread to frames that refer to a damaged
    // one. Asked for is only that something shows and something is reported.
    for (int n = 0; n < 75; ++n) {
        auto picture = frames.pictureAt((n + 0.5) / 25);
        if (picture)
            ++shown;
    }
    // Going backwards makes the decoder meet the damage from other starting points; the pictures
    // themselves are not checked.
    for (int n = 74; n >= 0; n -= 3)
        frames.pictureAt((n + 0.5) / 25);
    EXPECT_GT(shown, 0);
    EXPECT_FALSE(log.messages.isEmpty());
}

}  // namespace
