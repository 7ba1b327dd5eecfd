/*
 * Runs the commit rules through real KvlEditField widgets, with Qt delivering the keys and focus
 * changes. Changed is observed as a signal, while SpecialCheck and KeyDown are functions that a
 * test assigns to the field. Moving the focus to another field commits a changed text, so the
 * order of setText() and focus() decides whether a text counts as already accepted or as an edit
 * still to commit.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "BlinkCounter.h"
#include "controls/KvlEditField.h"

using controls::KvlEditField;

namespace {
// A shown, active window with two edit fields; the keyboard focus starts in a plain line edit,
// so that texts the tests set in code are set while neither field has the focus.
class EditFieldWindow : public testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The fields are created without a parent, and adding them to the layout hands them to the
        // window, which deletes them.
        layout->addWidget(elsewhere = new QLineEdit);
        layout->addWidget(first = new KvlEditField);
        layout->addWidget(second = new KvlEditField);
        window.show();
        window.activateWindow();
        // Qt gives the keyboard focus only within an active window, so focus() would fail its
        // check without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focus(elsewhere);
    }
    void focus(QWidget* field) {
        field->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), field);
    }

    QWidget window;
    QLineEdit* elsewhere = nullptr;
    KvlEditField* first = nullptr;
    KvlEditField* second = nullptr;
    BlinkCounter blinks;
};
}  // namespace

TEST_F(EditFieldWindow, TypedDecimalCommaBecomesAPointOnReturn) {
    QSignalSpy changed(first, &KvlEditField::Changed);
    focus(first);
    // The comma stays in the text while typing and becomes a point only at the commit.
    QTest::keyClicks(first, "12,5");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "12.5");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(EditFieldWindow, GainingTheFocusSelectsTheWholeText) {
    first->setText("hello");
    focus(first);
    EXPECT_EQ(first->selectedText(), "hello");
}

TEST_F(EditFieldWindow, CaseOnlyEditIsCommittedWhenTheFocusMovesOn) {
    first->setText("abc");
    QSignalSpy changed(first, &KvlEditField::Changed);
    focus(first);
    QTest::keyClicks(first, "ABC");  // replaces the selected text
    // Moving to the second field takes the focus from the first, and that is what commits "ABC"
    // over the accepted "abc".
    focus(second);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first->oldtext(), "ABC");
}

TEST_F(EditFieldWindow, UnchangedFieldLeftAloneRaisesNothing) {
    first->setText("same");
    QSignalSpy changed(first, &KvlEditField::Changed);
    focus(first);
    focus(second);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(EditFieldWindow, RejectedTextGivesWayToTheLastAcceptedOneWithABlink) {
    first->SpecialCheck = [](QString& candidate) { return candidate.startsWith('-'); };
    first->setText("5");
    focus(first);
    QTest::keyClicks(first, "-3");
    // The check runs on the commit and not on each key, so typing "-" and "3" still ends in a
    // single blink.
    QTest::keyClick(first, Qt::Key_Enter);
    EXPECT_EQ(first->text(), "5");
    EXPECT_EQ(blinks.count, 1);
}

TEST_F(EditFieldWindow, TextSetInCodeWhileFocusedIsCommittedWhenTheFocusMovesOn) {
    QSignalSpy changed(first, &KvlEditField::Changed);
    focus(first);
    // Set before focus(), the text would count as accepted and raise nothing. Set after it, the
    // text differs from what the field held on gaining the focus, so leaving commits it.
    first->setText("12");
    focus(second);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first->oldtext(), "12");
}

TEST_F(EditFieldWindow, AnAcceptedTextWrittenWhileFocusedIsNotCommittedWhenTheFocusMovesOn) {
    QSignalSpy changed(first, &KvlEditField::Changed);
    focus(first);
    first->SetAcceptedText("12");
    focus(second);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(first->text(), "12");
    // It is also what a rejection gives back.
    focus(first);
    // Replaces "12" as the text to fall back on, so the refused "x" gives way to "13".
    first->SetAcceptedText("13");
    first->SpecialCheck = [](QString&) { return true; };
    QTest::keyClicks(first, "x");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "13");
    EXPECT_EQ(blinks.count, 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(EditFieldWindow, TextSetInCodeSurvivesARejectionBeforeTheFieldHadTheFocus) {
    second->setText("250");
    second->SpecialCheck = [](QString&) { return true; };
    // Commits directly, with the focus elsewhere, so only setText() can have recorded "250" as the
    // accepted text.
    second->action();
    EXPECT_EQ(second->text(), "250");
    EXPECT_EQ(blinks.count, 1);
}

// The handler runs before the line edit gets the key, so answering true for 'x' keeps it out and
// "axb" is committed as "ab". Return commits without showing up in the list, while Tab is listed
// after the letters.
TEST_F(EditFieldWindow, WindowSeesEveryKeyButEnterAndReturnAndMayKeepItFromTheField) {
    QList<char32_t> seen;
    first->KeyDown = [&](controls::KeyPress key) {
        seen << key.code;
        return key.code == U'x';
    };
    focus(first);
    QTest::keyClicks(first, "axb");
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(first->oldtext(), "ab");
    EXPECT_EQ(seen, (QList<char32_t>{U'a', U'x', U'b', controls::KeyTab}));
}

TEST_F(EditFieldWindow, CaretStaysWhereItWasAfterACommit) {
    first->setSelectAfterChange(true);
    focus(first);
    QTest::keyClicks(first, "1,25");
    // Puts the caret right after "1,". The commit rewrites the text, which sends a line edit's
    // caret to the end, so the field must restore position 2, and without a selection even though
    // SelectAfterChange is on.
    first->setCursorPosition(2);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(first->text(), "1.25");
    EXPECT_FALSE(first->hasSelectedText());
    EXPECT_EQ(first->cursorPosition(), 2);
}
