// The console's geometry rules: columns and widths, each mode's look and heights, the
// animated change between the windowed modes played through the window's anchor rule, and the
// move to another screen.

#include <gtest/gtest.h>

#include "state/KvlGlobals.h"
#include "sync/console/ConsoleGeometry.h"

namespace console {
namespace {

TEST(ConsoleGeometry, ColumnsAndWidthFollowTheTrackCountUpTo21) {
    EXPECT_EQ(ColumnLeft(1), 81);
    EXPECT_EQ(ColumnLeft(2), 120);
    EXPECT_EQ(ColumnLeft(21), 861);
    const std::pair<int, int> widths[] = {{0, 190}, {1, 230}, {3, 310}, {16, 830}, {21, 1030}, {22, 1030}};
    for (auto [tracks, width] : widths)
        EXPECT_EQ(ConsoleWidth(tracks), width) << tracks;
    // "Show as:", the pop-up and "Relative" at W - 96, "Total" at W - 57.
    EXPECT_EQ(RightAnchoredLeft(230, 938), 134);
    EXPECT_EQ(RightAnchoredLeft(230, 977), 173);
    EXPECT_EQ(RightAnchoredLeft(LayoutWidth, 938), 938);
}

struct ModeCase {
    int mode;
    bool durationRow;
    int top, height;
    bool backColor, canvas;
    uint32_t drawerFill;
};

TEST(ConsoleGeometry, EachModePlacedDirectlyHasItsTopHeightAndLook) {
    const ModeCase cases[] = {
        {Mode::Beside, false, 22, 56, false, false, 0xF0F0F0},
        {Mode::Beside, true, 22, 80, false, false, 0xF0F0F0},
        {Mode::FillScreen, false, 17, 39, false, false, 0xF0F0F0},
        {Mode::FillScreen, true, 17, 63, false, false, 0xF0F0F0},
        {Mode::FullScreen, false, -6, 39, true, true, 0x777777},
        {Mode::FullScreen, true, -6, 63, true, true, 0x777777},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " duration row " << c.durationRow);
        // A console that was moved since it was last placed (top 300) is placed at once.
        const TopAndHeight change = TopAndHeightFor(c.mode, 300, 0, HeightsFor(c.durationRow));
        ASSERT_EQ(change.kind, TopAndHeight::Kind::Direct);
        EXPECT_EQ(change.top, c.top);
        EXPECT_EQ(change.height, c.height);
        const auto look = LookFor(c.mode);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->top, c.top);
        EXPECT_EQ(look->backColor, c.backColor);
        EXPECT_EQ(look->menuBarVisible, !c.backColor);
        EXPECT_EQ(look->canvasShown, c.canvas);
        EXPECT_EQ(look->drawerFill, c.drawerFill);
    }
    const auto full = LookFor(Mode::FullScreen);
    for (bool shown : full->captions)
        EXPECT_FALSE(shown);
    EXPECT_FALSE(full->text2Shown);
    EXPECT_FALSE(LookFor(5));
}

// The animated steps played through the window's own anchor rule, from a console at `top`.
std::pair<int, int> Played(const TopAndHeight& change, int top, int height) {
    for (const ResizeStep& step : change.steps) {
        const auto origin = KvlGlobals::AnchoredOrigin(100, top, 230, height, 230, step.height, step.anchor);
        top = origin.top;
        height = step.height;
    }
    return {top, height};
}

TEST(ConsoleGeometry, TheWindowedModesAnimateIntoEachOthersPlace) {
    for (bool durationRow : {false, true}) {
        const Heights h = HeightsFor(durationRow);
        const TopAndHeight toBeside = TopAndHeightFor(Mode::Beside, 17, 17, h);
        ASSERT_EQ(toBeside.kind, TopAndHeight::Kind::Animated);
        EXPECT_EQ(toBeside.steps.front().height, h.full + 5);
        EXPECT_EQ(Played(toBeside, 17, h.compact), std::make_pair(22, h.full));
        const TopAndHeight toFill = TopAndHeightFor(Mode::FillScreen, 22, 22, h);
        ASSERT_EQ(toFill.kind, TopAndHeight::Kind::Animated);
        EXPECT_EQ(Played(toFill, 22, h.full), std::make_pair(17, h.compact));
        // Already in the mode's place: nothing changes.
        EXPECT_EQ(TopAndHeightFor(Mode::Beside, 22, 22, h).kind, TopAndHeight::Kind::Keep);
        EXPECT_EQ(TopAndHeightFor(Mode::FillScreen, 17, 17, h).kind, TopAndHeight::Kind::Keep);
        // Full screen is always placed at once, also from where it already is.
        EXPECT_EQ(TopAndHeightFor(Mode::FullScreen, -6, -6, h).kind, TopAndHeight::Kind::Direct);
    }
}

TEST(ConsoleGeometry, MovingToAnotherScreenKeepsTheDistanceFromItsTopAndCountsTheMenuBar) {
    const ScreenPlace main{0, 0, 1280};
    const ScreenPlace second{1280, 100, 1024};
    struct Case {
        int top, from, to;
        bool fullScreen;
        int expectedTop;
    } cases[] = {
        {22, 0, 1, false, 100},  // windowed: the menu bar is not there on screen 1
        {-6, 0, 1, true, 94},    // full screen: 6 pixels above that screen's top
        {100, 1, 0, false, 22},  // back on the main screen: below its menu bar
        {94, 1, 0, true, 16},    // whatever the movie window's state
    };
    for (const Case& c : cases) {
        const ScreenPlace& from = c.from == 0 ? main : second;
        const ScreenPlace& to = c.to == 0 ? main : second;
        const Position p = MovedToScreen(c.top, 231, c.from, from, c.to, to, c.fullScreen);
        EXPECT_EQ(p.top, c.expectedTop) << c.top << " " << c.to;
        EXPECT_EQ(p.left, c.to == 0 ? 524 : 1280 + 396) << c.to;  // the half pixel dropped
    }
}

TEST(ConsoleGeometry, TheMouseTestCountsBothEdges) {
    EXPECT_TRUE(Inside(0, 0, 230, 56));
    EXPECT_TRUE(Inside(230, 56, 230, 56));
    EXPECT_FALSE(Inside(-1, 0, 230, 56));
    EXPECT_FALSE(Inside(0, 57, 230, 56));
}

}  // namespace
}  // namespace console
