// Real-time playback of a bar-coded movie without a sound device: the clock against the wall
// clock, the ends of the movie, and edits made while it plays.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <chrono>
#include <cmath>
#include <set>

#include "PlaybackTestSupport.h"
#include "VideoTestSupport.h"
#include "platform/av/Importer.h"
#include "platform/av/MoviePlayback.h"
#include "platform/mov/TrackTime.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double frame = 1.0 / 25;

double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

class Playback : public testing::Test {
  protected:
    void SetUp() override {
        movie = openMovie(fixture("h264_aac_tc25.mov"));
        player.setMovie(&movie);
    }
    // The picture shown is the frame of its time (the video starts `offset` units in).
    void expectPictureOfItsTime(int64_t offset = 0) {
        ASSERT_FALSE(player.picture().isNull());
        EXPECT_EQ(frameNumber(player.picture()), frameAt(movie, player.pictureTime(), offset));
    }
    mov::Movie movie;
    av::MoviePlayback player;
};

struct Speed {
    double start, rate;
};
class PlaybackRate : public Playback, public testing::WithParamInterface<Speed> {};

// The position moves by the wall-clock time that passed, times the rate, within one frame.
TEST_P(PlaybackRate, FollowsTheWallClock) {
    player.setPosition(GetParam().start);
    const Clock::time_point before = Clock::now();
    player.setRate(GetParam().rate);
    const Clock::time_point after = Clock::now();
    spin(0.8);
    const double latest = since(before);
    const double position = player.position();
    const double earliest = since(after);
    EXPECT_EQ(player.rate(), GetParam().rate);
    const double moved = (position - GetParam().start) / GetParam().rate;
    EXPECT_GT(moved, earliest - frame);
    EXPECT_LT(moved, latest + frame);
    player.tick();
    expectPictureOfItsTime();
    EXPECT_NEAR(double(player.pictureTime()) / movie.header.timeScale, player.position(), frame);
}

INSTANTIATE_TEST_SUITE_P(Rates, PlaybackRate,
                         testing::Values(Speed{0.5, 1}, Speed{3.5, -1}, Speed{0.2, 2}, Speed{3.8, -2},
                                         Speed{1, 0.5}));

struct Placed {
    double asked, expected;  // expected < 0: the duration
};
class PlaybackPosition : public Playback, public testing::WithParamInterface<Placed> {};

TEST_P(PlaybackPosition, IsHeldInsideTheMovie) {
    player.setPosition(GetParam().asked);
    const double expected = GetParam().expected < 0 ? player.duration() : GetParam().expected;
    EXPECT_DOUBLE_EQ(player.position(), expected);
    expectPictureOfItsTime();
}

INSTANTIATE_TEST_SUITE_P(Values, PlaybackPosition,
                         testing::Values(Placed{2.5, 2.5}, Placed{-5, 0}, Placed{1e9, -1}, Placed{4.0001, -1},
                                         Placed{NAN, 0}, Placed{INFINITY, -1}, Placed{-INFINITY, 0}));

TEST_F(Playback, StopsOnceAtTheEndAndShowsTheLastFrame) {
    QSignalSpy stops(&player, &av::MoviePlayback::stopped);
    player.setPosition(player.duration() - 0.3);
    player.play();
    EXPECT_FALSE(player.done());
    ASSERT_TRUE(waitFor([&] { return !stops.isEmpty(); }));
    spin(0.3);  // time for a second stop event, which must not come
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(player.rate(), 0);
    EXPECT_DOUBLE_EQ(player.position(), player.duration());
    EXPECT_TRUE(player.done());
    expectPictureOfItsTime();
    EXPECT_EQ(frameNumber(player.picture()), 99);  // 4 s at 25 fps

    // Playing again starts over.
    player.play();
    EXPECT_LT(player.position(), 0.5);
    player.stop();
    EXPECT_EQ(stops.size(), 2);
    EXPECT_FALSE(player.done());
}

TEST_F(Playback, BackwardStopsAtTheStart) {
    QSignalSpy stops(&player, &av::MoviePlayback::stopped);
    player.setPosition(0.2);
    player.setRate(-1);
    ASSERT_TRUE(waitFor([&] { return !stops.isEmpty(); }));
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(player.position(), 0);
    EXPECT_TRUE(player.done());
    EXPECT_EQ(frameNumber(player.picture()), 0);
}

TEST_F(Playback, LoopingStartsOverWithoutStopping) {
    QSignalSpy stops(&player, &av::MoviePlayback::stopped);
    player.setLooping(true);
    player.setPosition(player.duration() - 0.2);
    player.play();
    EXPECT_TRUE(waitFor([&] { return player.position() < 1; }));  // started over
    EXPECT_TRUE(stops.isEmpty());
    EXPECT_GT(player.rate(), 0);

    player.setPalindrome(true);
    player.setPosition(player.duration() - 0.2);
    // Turned at the end and coming back.
    EXPECT_TRUE(waitFor([&] { return player.rate() < 0 && player.position() < player.duration() - 0.2; }));
    EXPECT_LT(player.rate(), 0);
    EXPECT_LT(player.position(), player.duration() - 0.2);
    EXPECT_TRUE(stops.isEmpty());
}

TEST_F(Playback, AnOffsetChangedWhilePlayingShowsAtTheNextTurn) {
    mov::Track* video = mov::trackAt(movie, 1);
    ASSERT_EQ(mov::mediaType(*video), mov::fourcc("vide"));
    player.setPosition(1.5);
    player.play();
    spin(0.2);
    player.tick();
    expectPictureOfItsTime();

    const int64_t offset = movie.header.timeScale / 2;  // half a second: 12.5 frames
    ASSERT_TRUE(mov::setTrackOffset(movie, *video, offset));
    player.tick();
    expectPictureOfItsTime(offset);
    EXPECT_GT(player.duration(), 4.4);
    EXPECT_GT(player.rate(), 0);

    // Taking the offset away while stopped shows too, without a call.
    player.stop();
    ASSERT_TRUE(mov::setTrackOffset(movie, *video, 0));
    waitFor([&] { return frameNumber(player.picture()) == frameAt(movie, player.pictureTime()); });
    expectPictureOfItsTime();
}

TEST_F(Playback, AShorterMovieKeepsThePositionInside) {
    player.setPosition(3.5);
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        mov::Track* track = mov::trackAt(movie, i);
        auto edits = mov::effectiveEdits(movie, *track);
        edits.front().duration = std::min<uint64_t>(edits.front().duration, 2 * movie.header.timeScale);
        mov::replaceEdits(movie, *track, edits);
    }
    EXPECT_DOUBLE_EQ(player.position(), 2);
}

TEST_F(Playback, StepsOneFrameAtATime) {
    player.setPosition(1.01);
    player.step(1);
    EXPECT_NEAR(player.position(), 26 * frame, 1e-9);
    EXPECT_EQ(frameNumber(player.picture()), 26);
    player.step(-2);
    EXPECT_NEAR(player.position(), 24 * frame, 1e-9);
    EXPECT_EQ(frameNumber(player.picture()), 24);
    player.setPosition(0);
    player.step(-1);
    EXPECT_EQ(player.position(), 0);

    // Stepping stops playback.
    player.play();
    player.step(1);
    EXPECT_EQ(player.rate(), 0);
}

TEST_F(Playback, PicturesAtTheAskedSize) {
    player.setPictureSize(QSize(80, 60));
    EXPECT_EQ(player.picture().size(), QSize(80, 60));
    player.setPictureSize({});
    EXPECT_EQ(player.picture().size(), QSize(160, 120));
}

// Playing converts every frame into one of a few buffers in turn: no new picture is allocated per
// frame (the memory of a freed one is not handed out again soon under the address sanitizer).
TEST_F(Playback, PlayingReusesAFewPictureBuffers) {
    for (const QSize size : {QSize(), QSize(80, 60)}) {
        player.setPictureSize(size);
        player.setPosition(0);
        std::set<const uchar*> buffers;
        int pictures = 0;
        const auto connection = QObject::connect(&player, &av::MoviePlayback::pictureChanged, [&] {
            if (!player.picture().isNull()) {
                buffers.insert(player.picture().constBits());
                ++pictures;
            }
        });
        player.play();
        spin(60, [&] { return pictures >= 20 || !player.playing(); });
        player.stop();
        QObject::disconnect(connection);
        EXPECT_GE(pictures, 20);
        EXPECT_LE(buffers.size(), 3u) << "at " << size.width() << "x" << size.height();
    }
}

// A turn that comes late passes over the frames whose time went by: they are counted and told.
TEST_F(Playback, ALateTurnSkipsFramesAndTellsHowMany) {
    LogCapture log;
    player.play();
    // The event loop is held up, as on a busy machine, until ten frames' time has gone by.
    while (player.position() < 0.4) {
    }
    player.tick();
    const int shown = frameAt(movie, player.pictureTime());
    ASSERT_GE(shown, 10);
    EXPECT_EQ(player.skippedFrames(), uint64_t(shown - 1));  // all after the first but the one shown
    player.stop();
    const QString told = QString("skipped %1 of %2 frames").arg(shown - 1).arg(shown);
    EXPECT_TRUE(log.messages.join("\n").contains(told)) << log.messages.join("\n").toStdString();
}

// Plays the movie to its end with turns as often as they can come, so that each frame is shown
// just after it starts; gives the frame numbers of the pictures shown, in order.
std::vector<int> playToTheEnd(av::MoviePlayback& player, const mov::Movie& movie) {
    std::vector<int> shown;
    QObject::connect(&player, &av::MoviePlayback::pictureChanged, [&] {
        if (!player.picture().isNull())
            shown.push_back(frameNumber(player.picture()));
    });
    player.setMovie(&movie);
    player.play();
    const Clock::time_point start = Clock::now();
    while (player.playing() && since(start) < 60)
        player.tick();
    EXPECT_FALSE(player.playing());
    return shown;
}

// At 29.97 fps most frames start between two whole movie units; the count of frames skipped is
// what never reached the picture, however the turns fall.
TEST(PlaybackCount, TheFramesToldSkippedAreTheFramesNeverShown) {
    mov::Movie movie = openMovie(fixture("mjpeg_pcm_2997df.mov"));
    std::erase_if(movie.tracks, [](const mov::Track& t) { return t.media.type() == mov::fourcc("soun"); });
    av::MoviePlayback player;
    const std::vector<int> shown = playToTheEnd(player, movie);
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 90u - player.skippedFrames());
}

// Video imported from AVI with B-frames and no composition offsets showed black for every
// third frame: each picture shown is its own frame, in order.
TEST(PlaybackCount, AnImportedBFrameAviShowsItsFramesInOrder) {
    movtest::ScratchFolder folder;
    mov::Movie movie;
    ASSERT_TRUE(av::importMovieFile(fixture("mpeg4_bframes.avi"), folder.path().string(), movie).ok());
    av::MoviePlayback player;
    const std::vector<int> shown = playToTheEnd(player, movie);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 49);
    for (size_t i = 1; i < shown.size(); ++i)
        ASSERT_GT(shown[i], shown[i - 1]) << "picture " << i;
    EXPECT_EQ(shown.size(), 50u - player.skippedFrames());
}

TEST(PlaybackWithoutMovie, DoesNothing) {
    av::MoviePlayback player;
    player.play();
    player.setPosition(3);
    player.step(1);
    player.tick();
    EXPECT_EQ(player.rate(), 0);
    EXPECT_EQ(player.position(), 0);
    EXPECT_TRUE(player.picture().isNull());
}

}  // namespace
