// The play-time overlay: its texts, its three states, its place, its clock and the movie
// duration it reads at each look.

#include <QLabel>

#include "MovieWindowsFixture.h"
#include "movie/OverlayPanel.h"
#include "movie/PlayTimeText.h"
#include "movie/TimeInsert.h"
#include "platform/fw/Screens.h"
#include "platform/mov/TrackTime.h"

namespace {

TEST(PlayTimeText, ElapsedAndRemainingInWholeSeconds) {
    // The value is rounded towards the moment already reached. Elapsed drops the fraction: 75.9
    // gives 75, shown as 0:01:15. Remaining is position less duration, rounded up: 0.5 - 10 is
    // -9.5, which gives -9, and -10925.2 gives 10925 seconds, or 3:02:05. The minus sign comes
    // from the state, not the value, so it also stands before 0 and before the positive 3.
    const struct {
        int state;
        double position, duration;
        const char* text;
    } cases[] = {
        {movie::Elapsed, 0.5, 10, " 0:00:00 "},
        {movie::Remaining, 0.5, 10, "-0:00:09 "},
        {movie::Elapsed, 75.9, 100, " 0:01:15 "},
        {movie::Remaining, 100, 100 + 10925.2, "-3:02:05 "},
        {movie::Remaining, 10, 10, "-0:00:00 "},
        {movie::Remaining, 3, 0, "-0:00:03 "},  // no movie: the position rounded up
    };
    for (const auto& c : cases) {
        const double value = movie::PlayTimeValue(c.state, c.position, c.duration);
        EXPECT_EQ(movie::PlayTimeText(c.state, value), QString::fromLatin1(c.text)) << c.position;
    }
}

class PlayTimeTest : public MovieWindowsFixture {
  protected:
    void SetUp() override {
        MovieWindowsFixture::SetUp();
        // The reader looks at the member at each call, so a test moves the clock by assigning to
        // position. It holds a pointer to this object and has to be replaced before the object
        // goes.
        previous_ = TimeInsert::SetPositionReader([this] { return position; });
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp().
        TimeInsert::SetPositionReader(std::move(previous_));
        MovieWindowsFixture::TearDown();
    }
    double position = 0;

  private:
    TimeInsert::PositionReader previous_;
};

TEST_F(PlayTimeTest, TheKeyStepsElapsedRemainingClosedAndOpensAgain) {
    open("h264_aac_tc25.mov");
    TimeInsert& overlay = fw::Instance<TimeInsert>();
    const fw::ScreenArea screen = fw::Screen(0);
    EXPECT_EQ(overlay.geometry(), QRect(screen.Left + 10, screen.Top + 10, 140, 64));
    EXPECT_EQ(overlay.State(), movie::NotStarted);
    EXPECT_FALSE(overlay.ClockRunning());
    EXPECT_EQ(overlay.text()->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xCCCCCCu);
    // The point 70, 32 is the centre of the 140 by 64 panel, clear of its corners.
    EXPECT_EQ(qAlpha(overlay.Panel().pixel(70, 32)), movie::PanelAlpha(66));

    position = 1.5;
    overlay.write();
    EXPECT_TRUE(overlay.ClockRunning());
    EXPECT_EQ(overlay.ClockInterval(), 100);
    // GetTime() is called directly, so the test does not wait for the clock's next tick.
    overlay.GetTime();
    EXPECT_EQ(overlay.text()->text(), QStringLiteral(" 0:00:01 "));
    overlay.write();
    EXPECT_EQ(overlay.State(), movie::Remaining);
    overlay.GetTime();
    const double duration = mov::movieDurationSeconds(*Globals::em);
    EXPECT_EQ(overlay.text()->text(), movie::PlayTimeText(movie::Remaining, std::ceil(1.5 - duration)));
    // Checked apart from PlayTimeText(), which also made the expected text above.
    EXPECT_TRUE(overlay.text()->text().startsWith(u'-'));
    overlay.write();
    EXPECT_FALSE(Globals::IsWindowOpen(QStringLiteral("timeinsert")));
    EXPECT_FALSE(overlay.ClockRunning());

    TimeInsert& again = fw::Instance<TimeInsert>();
    // A single write leads to Elapsed, so the overlay opened again starts from the beginning and
    // not from the state it was closed in.
    again.write();
    EXPECT_EQ(again.State(), movie::Elapsed);
}

TEST_F(PlayTimeTest, TheRemainingTimeFollowsAChangeOfTheMoviesDuration) {
    open("h264_aac_tc25.mov");
    TimeInsert& overlay = fw::Instance<TimeInsert>();
    overlay.write();
    // The second write moves from Elapsed to Remaining.
    overlay.write();
    position = 0.5;
    const double before = mov::movieDurationSeconds(*Globals::em);
    overlay.GetTime();
    EXPECT_EQ(overlay.text()->text(), movie::PlayTimeText(movie::Remaining, std::ceil(0.5 - before)));
    mov::Track& video = *mov::trackAt(*Globals::em, 1);
    // The offset is five seconds in units of the movie's time scale, which moves the end of the
    // movie back.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, video, 5 * mov::movieTimeScale(*Globals::em)));
    overlay.GetTime();
    EXPECT_EQ(
        overlay.text()->text(),
        movie::PlayTimeText(movie::Remaining, std::ceil(0.5 - mov::movieDurationSeconds(*Globals::em))));
    // Without this the test would also pass if the offset had left the duration as it was.
    EXPECT_NE(overlay.text()->text(), movie::PlayTimeText(movie::Remaining, std::ceil(0.5 - before)));
}

TEST_F(PlayTimeTest, WithoutAMovieTheRemainingTimeIsThePositionRoundedUp) {
    TimeInsert& overlay = fw::Instance<TimeInsert>();
    overlay.write();
    overlay.write();
    // The duration counts as 0 without a movie, so the value is 2.2 rounded up to 3.
    position = 2.2;
    overlay.GetTime();
    EXPECT_EQ(overlay.text()->text(), QStringLiteral("-0:00:03 "));
}

}  // namespace
