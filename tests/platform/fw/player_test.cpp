// The movie player control as a real widget: what it draws against the movie picture at the
// same time, its sizes, its bar and its events.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/av/FrameServices.h"
#include "platform/av/PlaybackTestSupport.h"
#include "platform/av/VideoTestSupport.h"
#include "platform/fw/ControllerBar.h"
#include "platform/fw/MoviePlayer.h"

namespace {

using Part = fw::ControllerBar::Part;

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    // Stays 0 for equal images. Alpha is not compared, and the loops follow the size of a, so b
    // must not be smaller.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// Opens the movie afresh for each test. Players get a pointer to it, and as a member it outlives
// the players in the test body. Its pictures are 160 by 120 at 25 a second, so the picture
// expected at a time is time × 25, rounded down.
class Player : public testing::Test {
  protected:
    void SetUp() override { movie = openMovie(fixture("h264_aac_tc25.mov")); }
    QImage grabbed(fw::MoviePlayer& player) {
        return player.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Works out the place of a part from a second bar built with the player's own size, speaker
    // and step settings. Resize and set those first, and use it only while the bar is shown. For a
    // player of 320 by 256 the bar is the lowest 16 pixels, from y 240.
    QPoint centreOf(fw::MoviePlayer& player, Part part) {
        const QRect bar(0, player.height() - fw::ControllerBar::Height, player.width(),
                        fw::ControllerBar::Height);
        return fw::ControllerBar(bar, player.Speaker(), player.HasStep()).rectOf(part).center();
    }
    mov::Movie movie;
};

struct Layout {
    QSize size;
    // 2 puts the bar below the picture, 0 leaves it out.
    int controller;
    bool keepAspect, border;
    QRect picture;  // where the picture is expected
};
class PlayerLayout : public Player, public testing::WithParamInterface<Layout> {};

// The control draws the movie picture of that time into its picture area.
TEST_P(PlayerLayout, DrawsThePictureOfItsTime) {
    fw::MoviePlayer player;
    player.setController(GetParam().controller);
    player.setKeepAspect(GetParam().keepAspect);
    player.setBorder(GetParam().border);
    player.resize(GetParam().size);
    player.setMovie(&movie);
    player.show();
    player.setPosition(1.5);
    EXPECT_EQ(player.pictureRect(), GetParam().picture);

    const QRect area = player.pictureRect();
    // Cut to the picture area so that the bar, the border and the empty sides stay out of the
    // comparison.
    const QImage shot = grabbed(player).copy(area);
    // A separate source of pictures for the same movie, asked for the same time and size, so the
    // player is not measured against itself.
    av::FrameServices frames(movie);
    const auto expected = frames.pictureAt(1.5, area.size());
    ASSERT_TRUE(expected);
    // Up to 2 of 255 steps in a channel are accepted; the drawn and the expected picture need not
    // be bit for bit equal.
    EXPECT_LE(largestDifference(shot, expected->convertToFormat(QImage::Format_RGB32)), 2);
    // 1.5 s × 25 = 37.5, and the picture being shown is the one already begun, 37.
    EXPECT_EQ(frameNumber(shot), 37);
}

// The bar takes 16 pixels of height. At 400 by 136 that leaves 400 by 120; keeping the aspect
// gives a picture 160 wide with (400 - 160) / 2 = 120 free on each side. A border takes 1 pixel on
// every side, so 162 by 138 leaves exactly 160 by 120.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PlayerLayout,
    testing::Values(Layout{{320, 256}, 2, true, false, {0, 0, 320, 240}},    // picture and bar
                    Layout{{160, 120}, 0, true, false, {0, 0, 160, 120}},    // natural size, no bar
                    Layout{{400, 136}, 2, true, false, {120, 0, 160, 120}},  // pillar-boxed
                    Layout{{400, 136}, 2, false, false, {0, 0, 400, 120}},   // filled
                    Layout{{162, 138}, 2, true, true, {1, 1, 160, 120}}));   // inside the border

TEST_F(Player, TwoPlayersOfOneMovieGoTheirOwnWays) {
    fw::MoviePlayer windowed, fullScreen;
    for (fw::MoviePlayer* p : {&windowed, &fullScreen}) {
        p->resize(160, 136);
        p->setMovie(&movie);
        p->show();
    }
    windowed.setPosition(1);
    // Both players share one movie object, but position and rate belong to the player: starting
    // one must leave the other at exactly 3 and at rest.
    fullScreen.setPosition(3);
    windowed.Play();
    EXPECT_TRUE(waitFor([&] { return windowed.Position() > 1; }));
    EXPECT_EQ(fullScreen.Position(), 3);
    EXPECT_EQ(fullScreen.Rate(), 0);
    windowed.Stop();
    // Where playing stopped is not predictable, so the position is set back before the picture is
    // checked: 1 × 25 = 25, and 3 × 25 = 75 for the other.
    windowed.setPosition(1);
    EXPECT_EQ(frameNumber(grabbed(windowed).copy(windowed.pictureRect())), 25);
    EXPECT_EQ(frameNumber(grabbed(fullScreen).copy(fullScreen.pictureRect())), 75);
}

// A hidden player (the movie window's full-screen one, most of the time) makes no pictures and
// holds no decoders; its position goes on, and it shows the picture of it once shown.
TEST_F(Player, AHiddenPlayerMakesNoPictures) {
    fw::MoviePlayer player;
    player.resize(160, 136);
    player.setMovie(&movie);
    player.setPosition(2);
    EXPECT_TRUE(player.playback().picture().isNull());
    player.show();
    // Nothing waits here, so show() must have made the picture by the time it returns.
    ASSERT_FALSE(player.playback().picture().isNull());
    EXPECT_EQ(frameNumber(player.playback().picture()), 50);
    player.hide();
    EXPECT_TRUE(player.playback().picture().isNull());
    // Moved while hidden: the next show must give the picture for 3 s, number 75, and not the 50
    // shown before.
    player.setPosition(3);
    player.show();
    EXPECT_EQ(frameNumber(player.playback().picture()), 75);
}

TEST_F(Player, PlayAndStopEvents) {
    fw::MoviePlayer player;
    player.setMovie(&movie);
    // The spies must be connected before the first Play, or its event would be missed.
    QSignalSpy plays(&player, &fw::MoviePlayer::Played), stops(&player, &fw::MoviePlayer::Stopped);
    player.Play();
    player.Play();  // already playing
    player.setRate(-1);
    // Played marks the change from resting to running. A second Play and a change of rate while
    // running, even to backwards, do not send it again; Stopped works the same way for a second
    // Stop.
    EXPECT_EQ(plays.size(), 1);
    player.Stop();
    player.Stop();
    EXPECT_EQ(stops.size(), 1);
    EXPECT_FALSE(player.IsMovieDone());

    // Close enough to the end that playback soon runs out by itself, which sends the second
    // Stopped and, unlike a Stop by hand, leaves the movie done.
    player.setPosition(player.Duration() - 0.1);
    player.Play();
    EXPECT_TRUE(waitFor([&] { return stops.size() >= 2; }));
    // The wait accepts 2 or more, so this check is what catches an end reported twice.
    EXPECT_EQ(stops.size(), 2);
    EXPECT_TRUE(player.IsMovieDone());
}

struct Resize {
    int controller;
    bool border;
    QSize expected;
};
class PlayerAutoResize : public Player, public testing::WithParamInterface<Resize> {};

TEST_P(PlayerAutoResize, TakesTheMoviesSize) {
    fw::MoviePlayer player;
    // Differs from all the expected sizes, so a pass shows that setting the movie did the
    // resizing.
    player.resize(20, 20);
    player.setController(GetParam().controller);
    player.setBorder(GetParam().border);
    player.setAutoResize(true);
    player.setMovie(&movie);
    EXPECT_EQ(player.size(), GetParam().expected);
}

// From a picture of 160 by 120, the bar adds 16 to the height and the border 2 to both: 120 + 16 +
// 2 = 138.
INSTANTIATE_TEST_SUITE_P(Kinds, PlayerAutoResize,
                         testing::Values(Resize{2, false, {160, 136}}, Resize{0, false, {160, 120}},
                                         Resize{2, true, {162, 138}}));

TEST_F(Player, AutoPlayStartsWithTheMovie) {
    fw::MoviePlayer player;
    player.setAutoPlay(true);
    player.setMovie(&movie);
    EXPECT_EQ(player.Rate(), 1);
    // Null takes the movie away, which also ends the playing.
    player.setMovie(nullptr);
    EXPECT_EQ(player.Rate(), 0);
}

TEST_F(Player, TheBarPlaysStepsScrubsAndSetsTheVolume) {
    fw::MoviePlayer player;
    player.resize(320, 256);
    player.setMovie(&movie);
    player.show();
    QSignalSpy plays(&player, &fw::MoviePlayer::Played);

    // The same part starts and stops: the first click gives rate 1, the second 0.
    QTest::mouseClick(&player, Qt::LeftButton, {}, centreOf(player, Part::Play));
    EXPECT_EQ(player.Rate(), 1);
    EXPECT_EQ(plays.size(), 1);
    QTest::mouseClick(&player, Qt::LeftButton, {}, centreOf(player, Part::Play));
    EXPECT_EQ(player.Rate(), 0);

    player.setPosition(1);
    QTest::mouseClick(&player, Qt::LeftButton, {}, centreOf(player, Part::StepForward));
    // One step is one picture, 1/25 = 0.04 s.
    EXPECT_NEAR(player.Position(), 1.04, 1e-9);
    QTest::mouseClick(&player, Qt::LeftButton, {}, centreOf(player, Part::StepBack));
    EXPECT_NEAR(player.Position(), 1.0, 1e-9);

    QTest::mouseClick(&player, Qt::LeftButton, {}, centreOf(player, Part::Scrubber));
    // The middle of the scrubber stands for half the duration. A click lands on a whole pixel,
    // hence the tolerance of one per cent.
    EXPECT_NEAR(player.Position(), player.Duration() / 2, player.Duration() / 100);

    // The bar of a 320 by 256 player, worked out by hand. A click near the right end gives 256; 20
    // pixels in from the left the volume is already 0.
    const QRect volume = fw::ControllerBar(QRect(0, 240, 320, 16), true, true).rectOf(Part::Volume);
    QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(volume.right() - 4, volume.center().y()));
    EXPECT_EQ(player.Volume(), 256);
    QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(volume.left() + 20, volume.center().y()));
    EXPECT_EQ(player.Volume(), 0);
}

TEST_F(Player, WithoutStepButtonsTheScrubberReachesTheEnd) {
    fw::MoviePlayer player;
    player.setHasStep(false);
    player.setSpeaker(false);
    player.resize(320, 256);
    player.setMovie(&movie);
    player.show();
    // With no speaker and no step buttons the scrubber runs to the right end of the bar, so x 318
    // of 320 is its last stretch; y 248 is the middle of the bar's 16 rows.
    QTest::mouseClick(&player, Qt::LeftButton, {}, QPoint(318, 248));
    EXPECT_NEAR(player.Position(), player.Duration(), 0.05);
    EXPECT_EQ(player.Rate(), 0);
}

}  // namespace
