/*
 * Exercises the commit rules of an edit field without any widget, with FakeSurface holding the
 * text and selection. A commit starts from Return, Enter, action() or the loss of focus with
 * changed text. The candidate has its commas turned into points, then passes NumCheck and
 * SpecialCheck, where true means refuse. An accepted text is shown, kept as oldtext and announced
 * by Changed, while a refused one gives way to oldtext with a blink.
 */
#include "controls/EditFieldLogic.h"

#include <gtest/gtest.h>

#include "BlinkCounter.h"
#include "FakeSurface.h"

using namespace controls;

namespace {
// The field works on the surface by reference, so surface is declared first and outlives it.
// Typing goes straight to the surface, and the field learns of it only at the next commit.
class EditFieldLogicTest : public testing::Test {
  protected:
    EditFieldLogicTest() {
        field.events.Changed = [this] { ++changed; };
    }
    void pressReturn() { EXPECT_TRUE(field.keyDown({KeyReturn})); }

    FakeSurface surface;
    EditFieldLogic field{surface};
    BlinkCounter blinks;
    int changed = 0;
};
}  // namespace

TEST_F(EditFieldLogicTest, ReturnTurnsDecimalCommaIntoPointAndRaisesChangedOnce) {
    field.gotFocus();
    surface.type("12,5");
    pressReturn();
    EXPECT_EQ(surface.text(), "12.5");
    EXPECT_EQ(field.oldtext(), "12.5");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(blinks.count, 0);
}

TEST_F(EditFieldLogicTest, EnterCommitsLikeReturn) {
    // No gotFocus() comes first: a commit by key does not depend on the focus.
    surface.type("a,b");
    EXPECT_TRUE(field.keyDown({KeyEnter}));
    EXPECT_EQ(surface.text(), "a.b");
    EXPECT_EQ(changed, 1);
}

// A field of free text kept "Take 1, scene 2" only as "Take 1. scene 2".
TEST_F(EditFieldLogicTest, AFieldOfFreeTextKeepsItsCommas) {
    field.CommaToPoint = false;
    surface.type("Take 1, scene 2");
    pressReturn();
    EXPECT_EQ(surface.text(), "Take 1, scene 2");
    EXPECT_EQ(changed, 1);
}

// A key commits even when nothing changed, hence two events for two Returns. Losing the focus
// compares the text with oldtext first, and here both are "7".
TEST_F(EditFieldLogicTest, EveryAcceptedCommitRaisesChangedButAnUnchangedFieldLeftAloneDoesNot) {
    field.gotFocus();
    surface.type("7");
    pressReturn();
    pressReturn();
    EXPECT_EQ(changed, 2);
    field.lostFocus();
    EXPECT_EQ(changed, 2);
}

TEST_F(EditFieldLogicTest, ChangedTextIsCommittedWhenTheFieldLosesTheFocus) {
    field.gotFocus();
    surface.type("new");
    field.lostFocus();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(field.oldtext(), "new");
}

// The comparison made when the focus leaves must be case-sensitive, or "ABC" would pass for the
// "abc" taken at gotFocus() and never be committed.
TEST_F(EditFieldLogicTest, ChangeOfLetterCaseAloneIsCommittedWhenTheFieldLosesTheFocus) {
    surface.setText("abc");
    field.gotFocus();
    surface.type("ABC");
    field.lostFocus();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(field.oldtext(), "ABC");
}

// The checks share one candidate by reference and run in a fixed order, so an empty text rewritten
// to "0" by NumCheck is what SpecialCheck sees and what ends up on the surface.
TEST_F(EditFieldLogicTest, NumCheckMayRewriteTheCandidateThatIsThenShownAndKept) {
    field.events.NumCheck = [](QString& candidate) {
        if (candidate.isEmpty())
            candidate = "0";
        return false;
    };
    QString seenBySpecialCheck;
    field.events.SpecialCheck = [&](QString& candidate) {
        seenBySpecialCheck = candidate;
        return false;
    };
    field.action();
    EXPECT_EQ(seenBySpecialCheck, "0");
    EXPECT_EQ(surface.text(), "0");
    EXPECT_EQ(field.oldtext(), "0");
}

TEST_F(EditFieldLogicTest, RejectionRestoresTheLastAcceptedTextWithOneBlinkAndNoEvent) {
    struct Case {
        const char* name;
        bool numCheckRejects;
        bool specialCheckRejects;
        // A refusal by NumCheck ends the commit, so SpecialCheck is not called.
        bool specialCheckRaised;
    };
    const Case cases[] = {
        {"NumCheck rejects", true, false, false},
        {"SpecialCheck rejects", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These hide the fixture's members, so each case starts with its own field and with
        // counters at zero.
        FakeSurface surface;
        EditFieldLogic field(surface);
        BlinkCounter blinks;
        int changed = 0;
        bool specialRaised = false;
        field.events.Changed = [&] { ++changed; };
        field.events.NumCheck = [&](QString&) { return c.numCheckRejects; };
        field.events.SpecialCheck = [&](QString&) {
            specialRaised = true;
            return c.specialCheckRejects;
        };
        surface.setText("good");
        field.gotFocus();
        surface.type("bad");
        field.action();
        EXPECT_EQ(surface.text(), "good");
        EXPECT_EQ(field.oldtext(), "good");
        EXPECT_EQ(blinks.count, 1);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(specialRaised, c.specialCheckRaised);
    }
}

// Writing to the surface moves the caret to the end, so the field has to put the selection back
// after an accepted commit as well as a refused one. The positions still fit because "1,25" and
// "1.25" are equally long.
TEST_F(EditFieldLogicTest, SelectionAfterCommitIsTheOneBefore) {
    for (bool selectAfterChange : {false, true}) {
        for (bool reject : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "SelectAfterChange " << selectAfterChange << " reject " << reject);
            FakeSurface surface;
            EditFieldLogic field(surface);
            BlinkCounter blinks;
            field.SelectAfterChange = selectAfterChange;
            field.events.SpecialCheck = [&](QString&) { return reject; };
            surface.setText("1,25");
            field.gotFocus();
            surface.setSelection({1, 2});
            field.action();
            EXPECT_EQ(surface.selection(), (Selection{1, 2}));
        }
    }
}

TEST_F(EditFieldLogicTest, EnterAndReturnNeverReachTheWindowButOtherKeysDo) {
    std::vector<char32_t> seen;
    bool answer = false;
    field.events.KeyDown = [&](KeyPress key) {
        seen.push_back(key.code);
        // For keys that reach the handler, its answer becomes the result of keyDown: false for
        // 'a', then true for Tab.
        return answer;
    };
    pressReturn();
    EXPECT_TRUE(field.keyDown({KeyEnter}));
    EXPECT_FALSE(field.keyDown({U'a'}));
    answer = true;
    EXPECT_TRUE(field.keyDown({KeyTab}));
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', KeyTab}));
}

TEST_F(EditFieldLogicTest, UnhandledKeyDownCountsAsNotTaken) {
    EXPECT_FALSE(field.keyDown({U'x'}));
}

// gotFocus() takes the text it finds as oldtext, here "hello", and selects from 0 for its 5
// characters.
TEST_F(EditFieldLogicTest, GainingTheFocusSelectsAllAndMakesTheTextTheOneARejectionRestores) {
    surface.setText("hello");
    field.gotFocus();
    EXPECT_EQ(surface.selection(), (Selection{0, 5}));
    field.events.SpecialCheck = [](QString&) { return true; };
    surface.type("x");
    field.action();
    EXPECT_EQ(surface.text(), "hello");
}

TEST_F(EditFieldLogicTest, TextSetInCodeIsRestoredByARejectionBeforeTheFieldEverHadTheFocus) {
    surface.setText("25");
    // Without focus this call records "25" as accepted, so the refusal below has a text to go back
    // to.
    field.textSetInCode();
    field.events.SpecialCheck = [](QString&) { return true; };  // the window's limits have moved
    field.action();
    EXPECT_EQ(surface.text(), "25");
    EXPECT_EQ(field.oldtext(), "25");
    EXPECT_EQ(blinks.count, 1);
}

TEST_F(EditFieldLogicTest, TextSetInCodeWhileFocusedIsCommittedWhenTheFocusLeaves) {
    surface.setText("00");
    field.gotFocus();
    surface.setText("12");
    // With the focus in the field, the same call leaves oldtext at "00". The difference from "12"
    // is what makes lostFocus() commit.
    field.textSetInCode();
    field.lostFocus();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(field.oldtext(), "12");
}

TEST_F(EditFieldLogicTest, AnAcceptedTextSetWhileFocusedIsNotCommittedWhenTheFocusLeaves) {
    surface.setText("00");
    field.gotFocus();
    // Writes the surface and oldtext together, so lostFocus() finds no difference and raises
    // nothing.
    field.setAcceptedText("12");
    field.lostFocus();
    EXPECT_EQ(surface.text(), "12");
    EXPECT_EQ(field.oldtext(), "12");
    EXPECT_EQ(changed, 0);
}

TEST_F(EditFieldLogicTest, ErrorsOfTheWindowsHandlersReachTheCaller) {
    field.events.SpecialCheck = [](QString&) -> bool { throw std::runtime_error("handler"); };
    EXPECT_THROW(field.action(), std::runtime_error);
}
