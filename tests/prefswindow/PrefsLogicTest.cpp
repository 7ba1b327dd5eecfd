// The preferences window's rules without a display.

#include <gtest/gtest.h>

#include "prefswindow/PrefsLogic.h"

namespace prefswindow {
namespace {

TEST(PrefsLogic, EachPaneHasItsHeightAndOtherPanesNone) {
    const int heights[] = {516, 260, 288, 90, 174};
    for (int pane = 0; pane < 5; ++pane)
        EXPECT_EQ(PaneHeight(pane), heights[pane]) << pane;
    // The two indexes just outside 0 to 4 must give a result that tests false, so a pane number
    // without a tab yields no height.
    EXPECT_FALSE(PaneHeight(-1));
    EXPECT_FALSE(PaneHeight(5));
}

// The window is 595 wide and 516 high on the General pane. On 1280 x 1000 it is centred: (1280 -
// 595) / 2 = 342 and (1000 - 516) / 2 = 242. At height 700 centring gives 92, which is raised to
// 140. At 600 a top of 140 would end at 656, so the top becomes 600 - 516 = 84.
TEST(PrefsLogic, TheWindowOpensCentredBelow140AndInsideTheScreen) {
    const struct {
        int width, height, left, top;
    } cases[] = {
        {1280, 1000, 342, 242},  // centred for the General pane
        {1280, 700, 342, 140},   // not above 140
        {1280, 600, 342, 84},    // a low screen keeps the whole window on it
        {500, 400, 0, 0},        // smaller than the window: from its top left
    };
    for (const auto& c : cases) {
        const Place place = OpeningPlace(c.width, c.height);
        EXPECT_EQ(place.left, c.left) << c.width << "x" << c.height;
        EXPECT_EQ(place.top, c.top) << c.width << "x" << c.height;
    }
}

TEST(PrefsLogic, StepwidthRowsAndTheirUnitsAndSteps) {
    for (int unit = 0; unit < 3; ++unit)
        for (int step = 0; step < 4; ++step) {
            // The round trip also shows that no two pairs share a row.
            const UnitStep back = UnitStepOfRow(StepRow(unit, step));
            EXPECT_EQ(back.unit, unit);
            EXPECT_EQ(back.step, step);
        }
    // Each unit takes five rows, four steps and a separator, so unit 1 with step 2 is row 1 * 5 +
    // 2 = 7.
    EXPECT_EQ(StepRow(1, 2), 7);
    // Separators and rows outside the pop-up give the first step.
    for (int row : {4, 9, -1, 14}) {
        EXPECT_EQ(UnitStepOfRow(row).unit, 0) << row;
        EXPECT_EQ(UnitStepOfRow(row).step, 0) << row;
    }
    // A pair of an edited file shows the nearest row, never a separator or no row.
    EXPECT_EQ(StepRow(5, 7), 13);
    // Step 4 is held to 3, because row 4 is a separator.
    EXPECT_EQ(StepRow(0, 4), 3);
    EXPECT_EQ(StepRow(-1, -1), 0);
}

// Stored names match whatever their case, but not with a space added, and the value written back
// has one fixed spelling.
TEST(PrefsLogic, NewMovieOpensInTextsAndButtons) {
    EXPECT_EQ(OpensInButton("Normal"), 0);
    EXPECT_EQ(OpensInButton("fullscreen"), 1);
    EXPECT_EQ(OpensInButton("FullScreenWithoutController"), 2);
    EXPECT_FALSE(OpensInButton(""));
    EXPECT_FALSE(OpensInButton("Full Screen"));
    EXPECT_EQ(OpensInValue(2), "FullScreenWithoutController");
}

// A value outside the range gets the fixed fallback, not the nearest end: 10 in 2 to 9 shows 5,
// not 9. Both ends count as inside.
TEST(PrefsLogic, ASliderShowsAStoredValueOutsideItsRangeAtItsOwnValue) {
    const struct {
        int32_t stored;
        int minimum, maximum, outside, shown;
    } cases[] = {
        {2, 2, 9, 5, 2}, {9, 2, 9, 5, 9}, {1, 2, 9, 5, 5}, {10, 2, 9, 5, 5}, {0, 2, 9, 5, 5},
        {150, 0, 100, 66, 66}, {-5, 0, 100, 66, 66}, {0, 0, 100, 66, 0}, {100, 0, 100, 66, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliderValueShown(c.stored, c.minimum, c.maximum, c.outside), c.shown) << c.stored;
}

// Fractions are cut off before the range is applied: 7.9 gives 7, while 0.5 gives 0 and is
// rejected. 1e10 does not fit an int32_t and 1e400 does not fit a double, so both must be turned
// down before any conversion to the result type.
TEST(PrefsLogic, TheSecondsFieldTakesWholeSecondsFromOneToAnHour) {
    const struct {
        const char* text;
        SecondsCheck check;
        int32_t seconds;
    } cases[] = {
        {"12", SecondsCheck::Accepted, 12},     {"7.9", SecondsCheck::Accepted, 7},
        {"3600", SecondsCheck::Accepted, 3600}, {"1", SecondsCheck::Accepted, 1},
        {"", SecondsCheck::Empty, 0},           {"0", SecondsCheck::Rejected, 0},
        {"0.5", SecondsCheck::Rejected, 0},     {"-3", SecondsCheck::Rejected, 0},
        {"3601", SecondsCheck::Rejected, 0},    {"1e10", SecondsCheck::Rejected, 0},
        {"1e400", SecondsCheck::Rejected, 0},   {"six", SecondsCheck::Rejected, 0},
    };
    for (const auto& c : cases) {
        const SecondsEntry entry = CheckSeconds(QString::fromLatin1(c.text));
        EXPECT_EQ(entry.check, c.check) << c.text;
        EXPECT_EQ(entry.seconds, c.seconds) << c.text;
    }
}

TEST(PrefsLogic, NameTextsKeepTheNameOneComponent) {
    // The text is read as UTF-8 because Latin-1 would turn the ü into two other characters.
    for (const char* usable : {"", "_QT", "Take 1, scene 2", "-ü-"})
        EXPECT_TRUE(UsableNameText(QString::fromUtf8(usable))) << usable;
    for (const char* broken : {"a/b", "/", "tab\there", "line\nend"})
        EXPECT_FALSE(UsableNameText(QString::fromUtf8(broken))) << broken;
}

}  // namespace
}  // namespace prefswindow
