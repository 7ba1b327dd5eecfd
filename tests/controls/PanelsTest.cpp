/*
 * Checks the two questions a control can be asked: is it on a page that is not shown, and is it on
 * a disabled page panel. The windows are never shown, so the answers must come from the panels'
 * current pages and enabled states, not from what is visible on screen.
 */
#include "controls/Panels.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

using KvlGlobals::IsOnADisabledPanel;
using KvlGlobals::IsOnAHiddenPanel;

TEST(Panels, NothingAndControlsOutsidePagePanelsAreOnNoHiddenOrDisabledPage) {
    EXPECT_FALSE(IsOnAHiddenPanel(nullptr));
    EXPECT_FALSE(IsOnADisabledPanel(nullptr));
    QWidget window;
    auto* group = new QGroupBox(&window);
    auto* field = new QLineEdit(group);
    // A group box has no pages, so disabling it does not count.
    group->setEnabled(false);
    EXPECT_FALSE(IsOnAHiddenPanel(field));
    EXPECT_FALSE(IsOnADisabledPanel(field));
}

TEST(Panels, NestedPagePanelsAreFollowedUpToTheWindow) {
    QWidget window;
    auto* outer = new QStackedWidget(&window);
    auto* outerPage0 = new QWidget;
    auto* outerPage1 = new QWidget;
    outer->addWidget(outerPage0);
    outer->addWidget(outerPage1);
    auto* inner = new QStackedWidget(outerPage1);
    auto* innerPage = new QWidget;
    inner->addWidget(innerPage);
    auto* field = new QLineEdit(innerPage);

    outer->setCurrentIndex(0);
    // The field's own page is current in the inner panel; the outer panel alone hides it.
    EXPECT_TRUE(IsOnAHiddenPanel(field)) << "the inner panel is on a hidden page";
    outer->setCurrentIndex(1);
    EXPECT_FALSE(IsOnAHiddenPanel(field));
    EXPECT_TRUE(IsOnAHiddenPanel(new QLineEdit(outerPage0)));

    EXPECT_FALSE(IsOnADisabledPanel(field));
    outer->setEnabled(false);
    EXPECT_TRUE(IsOnADisabledPanel(field));
    outer->setEnabled(true);
    inner->setEnabled(false);
    EXPECT_TRUE(IsOnADisabledPanel(field));
}

TEST(Panels, PagesOfTabWidgetsArePages) {
    QWidget window;
    auto* tabs = new QTabWidget(&window);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, "1");
    tabs->addTab(second, "2");
    auto* field = new QLineEdit(second);
    // The first tab added becomes the current one, so the second stays hidden until index 1 is
    // set.
    EXPECT_TRUE(IsOnAHiddenPanel(field));
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(IsOnAHiddenPanel(field));
}
