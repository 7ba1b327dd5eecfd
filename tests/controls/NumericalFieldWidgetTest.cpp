/*
 * Sends key presses to KvlNumericalEditField and checks arrow navigation, committing, stepping and
 * alignment. The NumberWindow fixture builds an active window for each test that mixes usable
 * fields with disabled, hidden and off-page ones. A test gives field A the focus, presses keys on
 * whichever widget holds the focus at that moment, and reads the outcome from object names, field
 * texts, a spy on Changed and the blink count. The focus must be set before the first key press,
 * because press() asks the application for its target.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "BlinkCounter.h"
#include "controls/KvlNumericalEditField.h"

using controls::KvlNumericalEditField;

namespace {
KvlNumericalEditField* NumberField(const QString& name, QWidget* parent) {
    auto* field = new KvlNumericalEditField(parent);
    field->setObjectName(name);
    field->setCatchLeftRightArrows(true);
    field->setCatchUpDownArrows(true);
    // Up adds 1 and Shift+Up adds 10, so the step test goes from 2 to 3 and then to 13.
    field->setArrowStep(1);
    field->setShiftArrowStep(10);
    return field;
}

// A plain line edit that has the focus at first, then number fields in control order: A, B disabled, C
// hidden, D on a hidden page of a page panel, E on a tab that is not shown, F on the shown page, G on a
// disabled page panel, H.
class NumberWindow : public testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLineEdit);
        // Created without a parent: addWidget makes the window the parent, which then owns the
        // field and lets field() find it.
        layout->addWidget(NumberField("A", nullptr));
        layout->addWidget(NumberField("B", nullptr));
        layout->addWidget(NumberField("C", nullptr));
        auto* pages = new QStackedWidget;
        auto* hiddenPage = new QWidget;
        NumberField("D", hiddenPage);
        auto* shownPage = new QWidget;
        auto* tabs = new QTabWidget(shownPage);
        tabs->addTab(new QWidget, "one");
        auto* otherTab = new QWidget;
        NumberField("E", otherTab);
        tabs->addTab(otherTab, "two");
        NumberField("F", shownPage)->move(0, 60);
        pages->addWidget(hiddenPage);
        pages->addWidget(shownPage);
        // A stacked widget shows the first page it was given, here hiddenPage, until another is
        // made current.
        pages->setCurrentWidget(shownPage);
        layout->addWidget(pages);
        auto* disabledPanel = new QStackedWidget;
        auto* disabledPage = new QWidget;
        NumberField("G", disabledPage);
        disabledPanel->addWidget(disabledPage);
        // G itself is never disabled; it is unusable only through its panel.
        disabledPanel->setEnabled(false);
        layout->addWidget(disabledPanel);
        layout->addWidget(NumberField("H", nullptr));
        field("B")->setEnabled(false);
        window.show();
        field("C")->hide();
        window.activateWindow();
        // Without an active window focusWidget() would be null. A failed assertion here also keeps
        // the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The search goes through all levels, so fields on pages and tabs are found too; an unknown
    // name gives null.
    KvlNumericalEditField* field(const char* name) {
        return window.findChild<KvlNumericalEditField*>(QString::fromLatin1(name));
    }
    QString focusedName() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QWidget window;
    BlinkCounter blinks;
};
}  // namespace

TEST_F(NumberWindow, ArrowsWalkTheUsableNumberFieldsAndWrapRound) {
    field("A")->setFocus(Qt::TabFocusReason);
    // Right from A passes over B, C, D and E to F, then over G to H, then over the plain line edit
    // back to A. Left retraces the same stops.
    const std::pair<Qt::Key, const char*> walk[] = {
        {Qt::Key_Right, "F"}, {Qt::Key_Right, "H"}, {Qt::Key_Right, "A"},
        {Qt::Key_Left, "H"},  {Qt::Key_Left, "F"},  {Qt::Key_Left, "A"},
    };
    for (auto [key, expected] : walk) {
        press(key);
        EXPECT_EQ(focusedName(), expected);
    }
}

TEST_F(NumberWindow, WalkCommitsTheFieldItLeavesAndSelectsTheNextOne) {
    QSignalSpy changed(field("A"), &KvlNumericalEditField::Changed);
    field("F")->setText("42");
    field("A")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field("A"), "7,5");
    // Typing leaves nothing selected, and then an arrow may just move the caret. With everything
    // selected, Right leaves the field and commits "7,5" as "7.5".
    field("A")->selectAll();
    press(Qt::Key_Right);
    EXPECT_EQ(field("A")->text(), "7.5");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(field("F")->selectedText(), "42");
}

TEST_F(NumberWindow, PartlySelectedTextLetsLeftAndRightMoveTheCaret) {
    field("A")->setText("123");
    field("A")->setFocus(Qt::TabFocusReason);
    // Placing the caret drops the selection that the Tab focus made, so Right only moves from 1 to
    // 2.
    field("A")->setCursorPosition(1);
    press(Qt::Key_Right);
    EXPECT_EQ(focusedName(), "A");
    EXPECT_EQ(field("A")->cursorPosition(), 2);
}

TEST_F(NumberWindow, UpAndDownStepTheValueAndCommit) {
    KvlNumericalEditField* a = field("A");
    QSignalSpy changed(a, &KvlNumericalEditField::Changed);
    a->setText("2");
    a->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Up);
    EXPECT_EQ(a->text(), "3");
    press(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(a->text(), "13");
    for (int i = 0; i < 15; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(a->text(), "-2");
    // One commit for each key press: 1 + 1 + 15.
    EXPECT_EQ(changed.count(), 17);
    EXPECT_EQ(blinks.count, 0);
}

TEST_F(NumberWindow, LettersAreRefusedAtTheCommit) {
    KvlNumericalEditField* a = field("A");
    a->setText("8");
    a->setFocus(Qt::TabFocusReason);
    // The Tab focus selected "8", so the letters replace it. Up then tries to commit "abc", which
    // is refused: the old 8 returns and is not stepped to 9.
    QTest::keyClicks(a, "abc");
    press(Qt::Key_Up);
    EXPECT_EQ(a->text(), "8");
    EXPECT_EQ(blinks.count, 1);
}

TEST(NumberFieldOpen, DefaultAlignmentBecomesRightAndAnExplicitOneStays) {
    QWidget window;
    auto* plain = new KvlNumericalEditField(&window);
    auto* centred = new KvlNumericalEditField(&window);
    centred->setAlignment(Qt::AlignCenter);
    // The spy is in place before the first show, and the second show must not send Open again.
    QSignalSpy opened(plain, &KvlNumericalEditField::Open);
    window.show();
    window.hide();
    window.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(plain->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(centred->alignment(), Qt::AlignCenter);
}
