/*
 * Checks what a number field adds to the plain edit field: a numeric check on commit, stepping
 * with Up and Down, and moving the focus with Left and Right. Keys are sent to the base field,
 * which passes them on to NumericalFieldLogic, and a step ends in the base field's ordinary
 * commit. Arrows are caught only when the matching Catch flag is set; otherwise they go to the
 * window's KeyDown handler like other keys.
 */
#include "controls/NumericalFieldLogic.h"

#include <gtest/gtest.h>

#include "BlinkCounter.h"
#include "FakeSurface.h"

using namespace controls;

namespace {
// Declaration order matters: numeric is built on base and surface, and base on surface. Focus
// moves are only recorded in walks, since there are no other fields to go to.
struct NumberField {
    NumberField() {
        base.events.Changed = [this] { ++changed; };
        numeric.ArrowStep = 1;
        numeric.ShiftArrowStep = 10;
    }
    FakeSurface surface;
    EditFieldLogic base{surface};
    std::vector<WalkDirection> walks;
    NumericalFieldLogic numeric{base, surface, [this](WalkDirection d) { walks.push_back(d); }};
    BlinkCounter blinks;
    int changed = 0;
};
}  // namespace

// True means refused, and a refused candidate is left as it was. Empty text is the one case that
// gets rewritten.
TEST(NumericalFieldLogic, NumCheckTurnsEmptyIntoZeroAndRejectsNonNumbers) {
    struct Case {
        const char* candidate;
        bool rejected;
        const char* after;
    };
    const Case cases[] = {{"", false, "0"},      {"12.5", false, "12.5"}, {"-3", false, "-3"},
                          {"1e3", false, "1e3"}, {"abc", true, "abc"},    {"1.2.3", true, "1.2.3"}};
    for (const Case& c : cases) {
        QString candidate = c.candidate;
        EXPECT_EQ(NumericalFieldLogic::NumCheck(candidate), c.rejected) << c.candidate;
        EXPECT_EQ(candidate, c.after);
    }
}

TEST(NumericalFieldLogic, EmptyTextCommittedWithReturnBecomesZero) {
    NumberField f;
    EXPECT_TRUE(f.base.keyDown({KeyReturn}));
    EXPECT_EQ(f.surface.text(), "0");
    EXPECT_EQ(f.changed, 1);
}

// Each row types over an accepted "4" and presses one key. With Shift the step is the fixture's 10
// whatever the row's own step, so "0.5" goes down to "-9.5". Text that is not a number is not
// stepped but still committed, so the checks decide its fate.
TEST(NumericalFieldLogic, UpAndDownArrowsStepAndCommit) {
    struct Case {
        const char* text;
        char32_t key;
        bool shift;
        double step;
        const char* after;
        int changed;
        int blinks;
    };
    const Case cases[] = {
        {"2", KeyUp, false, 1, "3", 1, 0},
        {"2", KeyUp, true, 1, "12", 1, 0},
        {"0", KeyDown, false, 1, "-1", 1, 0},
        {"0.5", KeyDown, true, 1, "-9.5", 1, 0},
        {"2.25", KeyUp, false, 0.5, "2.75", 1, 0},
        {"7", KeyUp, false, 0, "7", 1, 0},      // no step: the unchanged text is committed
        {"", KeyUp, false, 1, "0", 1, 0},       // not a number: not stepped, committed as "0"
        {"1,5", KeyUp, false, 1, "1.5", 1, 0},  // not stepped, but accepted once the comma is a point
        {"abc", KeyUp, false, 1, "4", 0, 1},    // rejected: back to the last accepted text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumberField f;
        f.numeric.CatchUpDownArrows = true;
        f.numeric.ArrowStep = c.step;
        f.surface.setText("4");
        // Makes "4" the accepted text, which the refused "abc" falls back to.
        f.base.gotFocus();
        f.surface.type(c.text);
        EXPECT_TRUE(f.base.keyDown({c.key, c.shift}));
        EXPECT_EQ(f.surface.text(), c.after);
        EXPECT_EQ(f.changed, c.changed);
        EXPECT_EQ(f.blinks.count, c.blinks);
    }
}

TEST(NumericalFieldLogic, ArrowsGoToTheWindowWhenTheFieldDoesNotCatchThem) {
    NumberField f;
    std::vector<char32_t> seen;
    f.numeric.events.KeyDown = [&](KeyPress key) {
        seen.push_back(key.code);
        return false;
    };
    f.surface.setText("2");
    f.base.gotFocus();
    // The Catch flags are left off, so the arrows neither step nor walk, and the handler's false
    // is what keyDown returns.
    for (char32_t key : {KeyUp, KeyDown, KeyLeft, KeyRight})
        EXPECT_FALSE(f.base.keyDown({key}));
    EXPECT_EQ(seen, (std::vector<char32_t>{KeyUp, KeyDown, KeyLeft, KeyRight}));
    EXPECT_EQ(f.surface.text(), "2");
    EXPECT_TRUE(f.walks.empty());
    EXPECT_EQ(f.changed, 0);
}

TEST(NumericalFieldLogic, LeftAndRightWalkTheFocusOnlyWhileTheWholeTextIsSelected) {
    struct Case {
        const char* text;
        Selection selection;
        bool walks;
    };
    const Case cases[] = {
        {"123", {0, 3}, true}, {"", {0, 0}, true}, {"123", {1, 1}, false}, {"123", {3, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.selection.start << "+" << c.selection.length);
        NumberField f;
        f.numeric.CatchLeftRightArrows = true;
        int windowSaw = 0;
        f.numeric.events.KeyDown = [&](KeyPress) {
            ++windowSaw;
            return false;
        };
        f.surface.setText(c.text);
        // Has to follow setText(), which resets the selection to a caret at the end.
        f.surface.setSelection(c.selection);
        EXPECT_EQ(f.base.keyDown({KeyLeft}), c.walks);
        EXPECT_EQ(f.base.keyDown({KeyRight}), c.walks);
        if (c.walks)
            EXPECT_EQ(f.walks, (std::vector<WalkDirection>{WalkDirection::Backward, WalkDirection::Forward}));
        else
            EXPECT_TRUE(f.walks.empty());
        // An arrow that moves the focus is used up, while the other cases pass both keys on to the
        // window.
        EXPECT_EQ(windowSaw, c.walks ? 0 : 2);
    }
}

TEST(NumericalFieldLogic, ArrowTakenByTheWindowStopsStepAndWalkButIsStillConsumed) {
    NumberField f;
    f.numeric.CatchUpDownArrows = true;
    f.numeric.CatchLeftRightArrows = true;
    std::vector<QString> directions;
    f.numeric.events.ArrowPressed = [&](const QString& direction) {
        directions.push_back(direction);
        // True means the window has dealt with the arrow itself. Focusing selected the whole "5",
        // so without this answer Left and Right would have walked.
        return true;
    };
    f.surface.setText("5");
    f.base.gotFocus();
    for (char32_t key : {KeyUp, KeyDown, KeyLeft, KeyRight})
        EXPECT_TRUE(f.base.keyDown({key}));
    EXPECT_EQ(directions, (std::vector<QString>{"Up", "Down", "Left", "Right"}));
    EXPECT_EQ(f.surface.text(), "5");
    EXPECT_EQ(f.changed, 0);
    EXPECT_TRUE(f.walks.empty());
}

TEST(NumericalFieldLogic, WindowsSpecialCheckCanRefuseAStep) {
    NumberField f;
    f.numeric.CatchUpDownArrows = true;
    // The step offers 10 + 1 = 11 as a candidate, which exceeds the limit, so the commit is
    // refused and "10" comes back with one blink.
    f.base.events.SpecialCheck = [](QString& candidate) { return candidate.toDouble() > 10; };
    f.surface.setText("10");
    f.base.gotFocus();
    EXPECT_TRUE(f.base.keyDown({KeyUp}));
    EXPECT_EQ(f.surface.text(), "10");
    EXPECT_EQ(f.blinks.count, 1);
}

TEST(NumericalFieldLogic, OtherKeysReachTheWindow) {
    NumberField f;
    f.numeric.CatchUpDownArrows = true;
    f.numeric.CatchLeftRightArrows = true;
    // Even with both Catch flags on, keys that are not arrows get the handler's answer as their
    // result.
    f.numeric.events.KeyDown = [](KeyPress key) { return key.code == U'x'; };
    EXPECT_TRUE(f.base.keyDown({U'x'}));
    EXPECT_FALSE(f.base.keyDown({U'5'}));
}
