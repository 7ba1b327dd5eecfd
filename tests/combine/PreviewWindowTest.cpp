// The IN/OUT point window under the offscreen platform: the player's place, the points set and
// handed back, the transport held inside the movie, and the copy the player shows.

#include <QKeyEvent>
#include <QTest>

#include "CombineFixture.h"
#include "combine/Segments.h"
#include "state/MovieOpening.h"

namespace {

class PreviewTest : public CombineFixture {
  protected:
    mov::Movie movie(const char* name) const {
        return *Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(source(name)));
    }
    static void key(CombineMoviesPreview& preview, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&preview, &press);
    }
    // Shows the window on the movie, runs `steps` in it and returns the points handed back.
    combine::InOut run(const mov::Movie& m, combine::InOut points, std::function<void(CombineMoviesPreview&)> steps) {
        WhenPreviewShows(std::move(steps));
        auto* preview = new CombineMoviesPreview();
        preview->GetValues(points.in, points.out, m, QStringLiteral("Clip.mov"));
        return points;
    }
};

TEST_F(PreviewTest, OkHandsBackTheSetPointsInsideTheMovie) {
    const mov::Movie m = movie("join_a.mov");
    QRect bounds;
    QString title;
    const combine::InOut got = run(m, {0, 4}, [&](CombineMoviesPreview& p) {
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
        p.GUI_FastForward()->pressed();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_FastRewind()->pressed();
        EXPECT_DOUBLE_EQ(p.Player().Position(), 0);
        p.GUI_ToEnd()->pressed();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_ToBegin()->pressed();
        EXPECT_EQ(p.Player().Position(), 0);
        key(p, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.Player().Position(), 4);
        key(p, Qt::Key_Left, Qt::AltModifier);
        EXPECT_EQ(p.Player().Position(), 0);
        key(p, Qt::Key_Right);
        EXPECT_NEAR(p.Player().Position(), 0.04, 1e-9);
        p.GUI_GotoOUT()->click();
        EXPECT_EQ(p.Player().Position(), 4);
        p.GUI_GotoIN()->click();
        EXPECT_EQ(p.Player().Position(), 0);
        key(p, Qt::Key_Space);
        EXPECT_EQ(p.GUI_Play()->text(), QStringLiteral("Pause"));
        EXPECT_EQ(p.Player().Rate(), 1);
        key(p, Qt::Key_Space);
        EXPECT_EQ(p.GUI_Play()->text(), QStringLiteral("Play"));
        EXPECT_EQ(p.Player().Rate(), 0);
        key(p, Qt::Key_Escape);
    });
}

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
    EXPECT_NE(shown, nullptr);
    EXPECT_FALSE(source);
}

TEST_F(PreviewTest, TheTimeDisplayFollowsThePlayer) {
    const mov::Movie m = movie("join_a.mov");
    run(m, {0, 4}, [](CombineMoviesPreview& p) {
        EXPECT_EQ(p.Timer1().interval(), 80);
        EXPECT_TRUE(p.Timer1().isActive());
        p.Player().setPosition(2.5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.CurrentTime()->text() == QStringLiteral("0:00:02.50"); }, 30000));
        p.Button(1)->click();
        EXPECT_FALSE(p.Timer1().isActive());
    });
}

}  // namespace
