// The IN/OUT point window under the offscreen platform: the player's place, the points set and
// handed back, the transport held inside the movie, and the copy the player shows.

#include <QKeyEvent>
#include <QTest>

#include "CombineFixture.h"
#include "combine/Segments.h"
#include "state/MovieOpening.h"

namespace {

// Drives the real window: run() opens it on a movie, the test's steps act on its controls from
// inside, and the points left after it closes are compared.
class PreviewTest : public CombineFixture {
  protected:
    mov::Movie movie(const char* name) const {
        return *Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(source(name)));
    }
    static void key(CombineMoviesPreview& preview, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // sendEvent handles the key before it returns, so a test can check its effect on the very
        // next line, and the event may live on the stack.
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&preview, &press);
    }
    // Shows the window on the movie, runs `steps` in it and returns the points handed back.
    combine::InOut run(const mov::Movie& m, combine::InOut points, std::function<void(CombineMoviesPreview&)> steps) {
        // The steps must be registered before GetValues opens the window, as they run while that
        // call is still under way. They have to end by closing the window, otherwise run() does
        // not get its points back. GetValues writes into the local copy of the points, which is
        // why they are returned and the caller's own values stay as they were.
        WhenPreviewShows(std::move(steps));
        auto* preview = new CombineMoviesPreview();
        preview->GetValues(points.in, points.out, m, QStringLiteral("Clip.mov"));
        return points;
    }
};

// The points go from {0, 4} to {3, 4} with IN at 3, to {1, 1} with OUT at 1, and to {1, 2.5} with
// the last OUT. Only then does button 1 hand them back.
TEST_F(PreviewTest, OkHandsBackTheSetPointsInsideTheMovie) {
    const mov::Movie m = movie("join_a.mov");
    QRect bounds;
    QString title;
    const combine::InOut got = run(m, {0, 4}, [&](CombineMoviesPreview& p) {
        // Geometry and title are read here, while the window is open, and compared after run()
        // returns.
        bounds = p.Player().geometry();
        title = p.windowTitle();
        EXPECT_EQ(p.CurrentIN()->text(), QStringLiteral("0:00:00.00"));
        EXPECT_EQ(p.CurrentOUT()->text(), QStringLiteral("0:00:04.00"));
        p.Player().setPosition(3);
        p.GUI_SetIN()->click();
        p.Player().setPosition(1);
        p.GUI_SetOUT()->click();  // before IN: IN follows
        EXPECT_EQ(p.NewIn, 1);
        EXPECT_EQ(p.CurrentIN()->text(), QStringLiteral("0:00:01.00"));
        p.Player().setPosition(2.5);
        p.GUI_SetOUT()->click();
        p.Button(1)->click();
    });
    EXPECT_EQ(bounds, QRect(20, 14, 480, 376));
    EXPECT_EQ(title, QStringLiteral("Set IN and OUT points: Clip.mov"));
    EXPECT_EQ(got.in, 1);
    EXPECT_EQ(got.out, 2.5);
}

// IN is moved to 2 before the window is left, so getting 0.5 back shows that the change was
// dropped and not merely never made. Button 0 and the close box must behave alike.
TEST_F(PreviewTest, CancelAndTheCloseBoxLeaveThePoints) {
    const mov::Movie m = movie("join_a.mov");
    for (bool closeBox : {false, true}) {
        const combine::InOut got = run(m, {0.5, 3}, [&](CombineMoviesPreview& p) {
            p.Player().setPosition(2);
            p.GUI_SetIN()->click();
            if (closeBox)
                p.close();
            else
                p.Button(0)->click();
        });
        EXPECT_EQ(got.in, 0.5) << closeBox;
        EXPECT_EQ(got.out, 3) << closeBox;
    }
}

// The movie lasts 4 s, so -2 becomes 0 and 9 becomes 4 even though no point is set in the window.
TEST_F(PreviewTest, PointsOutsideTheMovieAreHeldInside) {
    const mov::Movie m = movie("join_a.mov");
    const combine::InOut got = run(m, {-2, 9}, [](CombineMoviesPreview& p) { p.Button(1)->click(); });
    EXPECT_EQ(got.in, 0);
    EXPECT_EQ(got.out, 4);
}

TEST_F(PreviewTest, TransportStaysInsideTheMovie) {
    const mov::Movie m = movie("join_a.mov");
    run(m, {0, 4}, [](CombineMoviesPreview& p) {
        p.Player().setPosition(3);
        // From 3 s one forward press ends exactly at 4, and one rewind press from there ends at 0,
        // so neither overshoots the movie.
        p.GUI_FastForward()->pressed();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_FastRewind()->pressed();
        EXPECT_DOUBLE_EQ(p.Player().Position(), 0);
        p.GUI_ToEnd()->pressed();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_ToBegin()->pressed();
        EXPECT_EQ(p.Player().Position(), 0);
        // Control with Shift skips and is held at the end, and Alt jumps straight to the start.
        // The plain arrow further down moves a single frame, 1/25 s or 0.04, compared with a
        // tolerance because the position is floating point.
        key(p, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.Player().Position(), 4);
        key(p, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(p.Player().Position(), 0);
        key(p, Qt::Key_Right);
        EXPECT_NEAR(p.Player().Position(), 0.04, 1e-9);
        // With the points still at {0, 4}, going to OUT and IN lands on the two ends of the movie.
        p.GUI_GotoOUT()->click();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_GotoIN()->click();
        EXPECT_EQ(p.Player().Position(), 0);
        // The space bar toggles between playing and pausing. The button names what the next press
        // will do, so it reads Pause while the rate is 1.
        key(p, Qt::Key_Space);
        EXPECT_EQ(p.GUI_Play()->text(), QStringLiteral("Pause"));
        EXPECT_EQ(p.Player().Rate(), 1);
        key(p, Qt::Key_Space);
        EXPECT_EQ(p.GUI_Play()->text(), QStringLiteral("Play"));
        EXPECT_EQ(p.Player().Rate(), 0);
        // The steps must close the window themselves, and Escape does it here.
        key(p, Qt::Key_Escape);
    });
}

// With no picture the player is just the 16 pixel controller strip, yet points can be set as
// usual, and Return hands them back like button 1.
TEST_F(PreviewTest, ASoundOnlyMovieGetsTheControllerAlone) {
    const mov::Movie m = movie("sound_only.mov");
    QRect bounds;
    const combine::InOut got = run(m, {0, 3}, [&](CombineMoviesPreview& p) {
        bounds = p.Player().geometry();
        p.Player().setPosition(1);
        p.GUI_SetIN()->click();
        key(p, Qt::Key_Return);
    });
    EXPECT_EQ(bounds, QRect(20, 14, 480, 16));
    EXPECT_EQ(got.in, 1);
    EXPECT_EQ(got.out, 3);
}

// run() passes the movie by reference, and the steps destroy it while the window is open. Seeking,
// stepping and closing afterwards must therefore work on the window's copy alone; a window that
// kept a reference to the caller's movie would read freed memory.
TEST_F(PreviewTest, ThePlayerShowsTheWindowsOwnCopy) {
    auto source = std::make_shared<mov::Movie>(movie("join_a.mov"));
    const mov::Movie* shown = nullptr;
    run(*source, {0, 4}, [&](CombineMoviesPreview& p) {
        shown = p.Player().Movie();
        // The caller's movie may go while the window shows its copy.
        source.reset();
        p.Player().setPosition(2);
        p.Player().Step(1);
        p.Button(1)->click();
    });
    // The pointer came from the closed window, so it is only compared with null and never
    // followed.
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(source);
}

// The text is refreshed by a timer and not by setPosition itself, and the timer must stop once the
// window is left.
TEST_F(PreviewTest, TheTimeDisplayFollowsThePlayer) {
    const mov::Movie m = movie("join_a.mov");
    run(m, {0, 4}, [](CombineMoviesPreview& p) {
        EXPECT_EQ(p.Timer1().interval(), 80);
        EXPECT_TRUE(p.Timer1().isActive());
        p.Player().setPosition(2.5);
        // Waiting runs the event loop, which lets the 80 ms timer fire. It ends as soon as the
        // text matches; the 30 s are only an upper limit for slow machines.
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.CurrentTime()->text() == QStringLiteral("0:00:02.50"); }, 30000));
        p.Button(1)->click();
        EXPECT_FALSE(p.Timer1().isActive());
    });
}

// Stepping frame by frame where a frame lasts 1001/30000 or 1001/24000 s, which the movie's
// milliseconds cannot hold: the points stepped to join exactly the frames stepped over.
TEST_F(PreviewTest, SteppedPointsJoinExactlyTheFramesSteppedOver) {
    const struct {
        const char* name;
        int64_t rate;  // frames per 1001 s
    } cases[] = {{"cut_2997.mov", 30000}, {"cut_23976.mov", 24000}};
    for (const auto& c : cases) {
        const mov::Movie m = *Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(c.name)));
        const combine::InOut got = run(m, {0, combine::DurationSeconds(m)}, [&](CombineMoviesPreview& p) {
            // Seven steps from 0 reach the start of frame 7 and six more the start of frame 13.
            // OUT is exclusive, so the joined range holds frames 7 to 12, six in all.
            for (int i = 0; i < 7; ++i)
                key(p, Qt::Key_Right);
            p.GUI_SetIN()->click();
            for (int i = 0; i < 6; ++i)
                key(p, Qt::Key_Right);
            p.GUI_SetOUT()->click();
            p.Button(1)->click();
        });
        mov::Movie joined;
        size_t failed = 0;
        ASSERT_TRUE(combine::JoinSegments({{&m, got}}, joined, failed)) << c.name;
        ASSERT_EQ(joined.tracks.size(), 1u) << c.name;
        const mov::Track& video = joined.tracks[0];
        // A frame must be a whole number of movie units, or the division below would cut it off.
        // At scale 30000 a frame of 1001/30000 s is 1001 units; at 1000 the remainder would be
        // 11000, not 0.
        ASSERT_EQ(joined.header.timeScale * 1001 % c.rate, 0) << c.name << " " << joined.header.timeScale;
        const int64_t frame = joined.header.timeScale * 1001 / c.rate;
        const int64_t mediaFrame = video.media.timeScale * 1001 / c.rate;
        // An edit's length counts in the movie's scale and its start in the media's scale, so two
        // frame lengths are needed. At a movie scale of 30000 the length is 6 * 1001 = 6006.
        const std::vector<mov::Edit> want = {{uint64_t(6 * frame), 7 * mediaFrame, 0x10000}};
        EXPECT_EQ(video.edits, want) << c.name;
        EXPECT_EQ(joined.header.duration, uint64_t(6 * frame)) << c.name;
    }
}

}  // namespace
