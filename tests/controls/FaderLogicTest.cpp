/*
 * Follows a window's fade from request to end without any real transition. FadeIn and FadeOut
 * return the action and length to ask for, and FadeOut also records in CloseWindowOnFadeOut how
 * the fade is to end. Started and Completed then update the console's flags, if a console is
 * given, and Completed reports whether the window is to be shown, hidden or closed.
 */
#include "controls/FaderLogic.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(FaderLogic, EachFadeAsksForItsTransitionAndSetsTheCloseFlag) {
    FaderLogic fader;
    // A negative length stands for the default 0.5 in FadeIn, whereas FadeOut further down passes
    // -1 on as it is.
    EXPECT_EQ(fader.FadeIn(-1), (FadeRequest{FadeAction::Show, 0.5}));
    EXPECT_EQ(fader.FadeIn(2), (FadeRequest{FadeAction::Show, 2}));

    EXPECT_EQ(fader.FadeOut(true), (FadeRequest{FadeAction::Hide, 0.5}));
    EXPECT_TRUE(fader.CloseWindowOnFadeOut);
    fader.FadeIn(-1);
    EXPECT_TRUE(fader.CloseWindowOnFadeOut) << "FadeIn leaves the flag as the last FadeOut set it";
    EXPECT_EQ(fader.FadeOut(), (FadeRequest{FadeAction::Hide, 0.5}));
    EXPECT_FALSE(fader.CloseWindowOnFadeOut) << "FadeOut() hides, not closes";

    EXPECT_EQ(fader.FadeOut(-1.0, true), (FadeRequest{FadeAction::Hide, -1}));  // passed on unchanged
    EXPECT_TRUE(fader.CloseWindowOnFadeOut);
    EXPECT_EQ(fader.FadeOut(1.5), (FadeRequest{FadeAction::Hide, 1.5}));
    EXPECT_FALSE(fader.CloseWindowOnFadeOut);
}

// The rows are one continuous story on the same fader and console, so their order matters.
// IsVisible changes when a fade starts, not when it completes, and Transitioning is true only in
// between. windowVisible is passed to Started alone, so it has no effect in the completing rows.
TEST(FaderLogic, ConsoleFlagsFollowTheFade) {
    struct Step {
        const char* moment;
        bool starting;  // else completing
        FadeAction action;
        bool windowVisible;
        bool transitioning;
        bool isVisible;
        FadeEnd end;
    };
    const Step steps[] = {
        {"fade-out started", true, FadeAction::Hide, true, true, false, FadeEnd::None},
        {"fade-out completed", false, FadeAction::Hide, true, false, false, FadeEnd::Hide},
        {"fade-in started", true, FadeAction::Show, false, true, true, FadeEnd::None},
        {"fade-in completed", false, FadeAction::Show, true, false, true, FadeEnd::Show},
    };
    FaderLogic fader;
    ConsoleFadeFlags console;
    console.IsVisible = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.moment);
        const int action = static_cast<int>(s.action);
        FadeEnd end = FadeEnd::None;
        if (s.starting)
            fader.Started(action, FadeEffect, s.windowVisible, &console);
        else
            end = fader.Completed(action, FadeEffect, &console);
        EXPECT_EQ(console.Transitioning, s.transitioning);
        EXPECT_EQ(console.IsVisible, s.isVisible);
        EXPECT_EQ(end, s.end);
    }
}

TEST(FaderLogic, FadeOutWithCloseEndsInCloseAndTouchesNoConsoleFlagOfAnotherWindow) {
    FaderLogic fader;
    fader.FadeOut(true);
    // Null means there are no console flags to update. The close flag set by FadeOut(true) still
    // turns the end of the hide into Close.
    fader.Started(2, FadeEffect, true, nullptr);
    EXPECT_EQ(fader.Completed(2, FadeEffect, nullptr), FadeEnd::Close);
}

TEST(FaderLogic, TransitionsOfAnotherEffectOnlyClearTransitioning) {
    FaderLogic fader;
    ConsoleFadeFlags console;
    // Effect 7 is not the fade, so its start changes neither flag and its completion yields None.
    fader.Started(1, 7, false, &console);
    EXPECT_FALSE(console.Transitioning);
    EXPECT_FALSE(console.IsVisible);
    console.Transitioning = true;
    EXPECT_EQ(fader.Completed(1, 7, &console), FadeEnd::None);
    EXPECT_FALSE(console.Transitioning);
}
