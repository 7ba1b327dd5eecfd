/*
 * Runs short real fades on windows and checks visibility, opacity, signals and console flags.
 * Listen ties a fader to a window; FadeIn or FadeOut then starts a fade and returns, and the event
 * loop carries it to its end, which is why the tests wait on a signal spy or with qWait. The later
 * tests cut a fade short by closing, hiding or destroying the window or by destroying the fader,
 * and check that nothing happens afterwards and no flag stays set.
 */
#include "controls/KvlWindowFader.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace controls;

namespace {
constexpr double Quick = 0.05;  // seconds: short fades keep the tests short

// A console window: its fader keeps its two flags.
class ConsoleWindow : public QWidget, public ConsoleFadeFlags {};

// One snapshot taken inside a signal: visible is what the widget reports, while isVisible is the
// console's own IsVisible flag. The two differ when a fade starts.
struct Observed {
    bool visible, transitioning, isVisible;
};

// Waits for the end of the fade, at most a few seconds.
bool WaitForCompletion(QSignalSpy& completed) {
    // The count is looked at first because wait() only notices signals that arrive while it runs;
    // a fade that had already ended would otherwise cost the full 5000 ms and fail.
    return completed.count() > 0 || completed.wait(5000);
}
}  // namespace

TEST(WindowFader, FadeOutHidesTheWindowAndReportsStartAndEnd) {
    QWidget window;
    window.show();
    KvlWindowFader fader;
    fader.Listen(&window);
    // Both spies are connected before the fade is asked for, so a signal sent during the call
    // itself is counted.
    QSignalSpy started(&fader, &KvlWindowFader::WindowTransitionStarted);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);
    fader.FadeOut(Quick);
    EXPECT_TRUE(window.isVisible()) << "the fade runs on after the call";
    ASSERT_TRUE(WaitForCompletion(completed));
    ASSERT_EQ(started.count(), 1);
    // The first argument gives the direction: 2 for a fade-out, 1 for a fade-in.
    EXPECT_EQ(started[0], (QVariantList{2, FadeEffect}));
    EXPECT_EQ(completed[0], (QVariantList{2, FadeEffect}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0) << "a later plain show is not transparent";
}

TEST(WindowFader, FadeInShowsTheWindowOpaque) {
    QWidget window;
    KvlWindowFader fader;
    fader.Listen(&window);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);
    fader.FadeIn(Quick);
    ASSERT_TRUE(WaitForCompletion(completed));
    EXPECT_EQ(completed[0], (QVariantList{1, FadeEffect}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST(WindowFader, FadeOutWithCloseClosesTheWindow) {
    // On the heap because closing deletes it; the QPointer turns null when that happens.
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    KvlWindowFader fader;
    fader.Listen(window);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);
    fader.FadeOut(Quick, true);
    ASSERT_TRUE(WaitForCompletion(completed));
    // Deletion on close is deferred, so it is forced here. A window that was merely hidden would
    // still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(WindowFader, ConsoleFlagsFollowAFadeOutAndAFadeIn) {
    ConsoleWindow console;
    console.show();
    // A plain show() is used above, so the flag is set by hand to match it.
    console.IsVisible = true;
    KvlWindowFader fader;
    fader.Listen(&console);
    std::vector<Observed> seen;
    auto observe = [&] { seen.push_back({console.isVisible(), console.Transitioning, console.IsVisible}); };
    QObject::connect(&fader, &KvlWindowFader::WindowTransitionStarted, observe);
    QObject::connect(&fader, &KvlWindowFader::WindowTransitionCompleted, observe);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);

    fader.FadeOut();
    ASSERT_TRUE(WaitForCompletion(completed));
    fader.FadeIn(Quick);
    // The spy already holds the fade-out's signal, so WaitForCompletion would return at once; only
    // a fresh wait sees the fade-in end.
    ASSERT_TRUE(completed.wait(5000));

    ASSERT_EQ(seen.size(), 4u);
    // IsVisible takes its final value as soon as a fade starts, whereas Transitioning is true only
    // from the start signal until the completed one.
    const Observed expected[] = {
        {true, true, false},    // fade-out started
        {false, false, false},  // fade-out completed: hidden
        {false, true, true},    // fade-in started
        {true, false, true},    // fade-in completed: shown
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].visible, expected[i].visible);
        EXPECT_EQ(seen[i].transitioning, expected[i].transitioning);
        EXPECT_EQ(seen[i].isVisible, expected[i].isVisible);
    }
}

TEST(WindowFader, WindowDestroyedDuringTheFadeIsNotTouchedAgain) {
    auto* window = new ConsoleWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    KvlWindowFader fader;
    fader.Listen(window);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);
    fader.FadeOut(0.3);
    // 20 ms into a fade of 300 ms, so the close falls in the middle of it.
    QTest::qWait(20);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window is gone
    EXPECT_FALSE(fader.isFading());
    QTest::qWait(400);  // past the end the fade would have had
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(fader.w(), nullptr);
    fader.FadeIn(-1);  // a fade asked of a gone window does nothing
    EXPECT_FALSE(fader.isFading());
}

TEST(WindowFader, WindowClosedBeforeAFadeInEndsStaysClosed) {
    QWidget window;
    KvlWindowFader fader;
    fader.Listen(&window);
    QSignalSpy completed(&fader, &KvlWindowFader::WindowTransitionCompleted);
    fader.FadeIn(0.3);
    ASSERT_TRUE(window.isVisible());
    // No events run between this reading and the close, so an equal value after the wait shows
    // that no later fade step changed the opacity.
    const double opacity = window.windowOpacity();
    window.close();
    EXPECT_FALSE(fader.isFading());
    QTest::qWait(400);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), opacity);
}

TEST(WindowFader, FaderDestroyedDuringTheFadeLeavesTheWindowAlone) {
    QWidget window;
    window.show();
    {
        KvlWindowFader fader;
        fader.Listen(&window);
        fader.FadeOut(0.3);
    }
    // Waits past the 300 ms the fade would have taken; had it gone on without its fader, the
    // window would now be hidden.
    QTest::qWait(400);
    EXPECT_TRUE(window.isVisible());
}

// The window system minimising the console mid-fade must not leave it marked as fading, or
// Show/Hide Controller Window would be ignored from then on.
TEST(WindowFader, AFadeEndedBySomeoneElseLeavesTheConsoleFlagsAsItsEndWould) {
    for (const bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn ? "fade in" : "fade out");
        ConsoleWindow console;
        // Starts from the opposite state, so the last check shows that the fade changed the flag.
        console.IsVisible = !fadeIn;
        if (!fadeIn)
            console.show();
        KvlWindowFader fader;
        fader.Listen(&console);
        if (fadeIn)
            fader.FadeIn(5);
        else
            fader.FadeOut(5.0);
        ASSERT_TRUE(console.Transitioning);
        // The fades last 5 s, so it is this hide and not the fade's own end that stops them.
        console.hide();
        EXPECT_FALSE(fader.isFading());
        EXPECT_FALSE(console.Transitioning);
        // The flag ends as the completed fade would have left it: true after a fade-in, even
        // though the window is now hidden.
        EXPECT_EQ(console.IsVisible, fadeIn);
    }
}
