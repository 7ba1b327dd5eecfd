/*
 * Drives a real DimpleRw with simulated mouse events and watches its Pressed state and its Open
 * and Action signals. AcceptClicks makes it react to the mouse, and Toggle decides whether a click
 * leaves it pressed or only holds it down. Settings are made before the window is shown, since
 * showing it raises Open and sets the starting state.
 */
#include "controls/DimpleRw.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using controls::DimpleRw;

namespace {
class DimpleWindow : public testing::Test {
  protected:
    void SetUp() override {
        window.resize(100, 100);
        // The window owns the indicator as its parent, so the fixture never deletes it.
        dimple = new DimpleRw(&window);
        dimple->setGeometry(10, 10, 16, 16);
    }
    void show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    const QPoint centre{8, 8};
    // Relative to the indicator, like centre: beyond its 16x16 area, though still within the
    // window.
    const QPoint outside{60, 60};
    QWidget window;
    DimpleRw* dimple = nullptr;
};
}  // namespace

TEST_F(DimpleWindow, MomentaryButtonIsPressedOnlyWhileTheButtonIsDownAndActsOnRelease) {
    dimple->AcceptClicks = true;
    dimple->Pressed = true;  // overridden when it opens
    // The spy has to exist before show(), which raises Open.
    QSignalSpy opened(dimple, &DimpleRw::Open);
    show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(dimple->Pressed);
    QSignalSpy action(dimple, &DimpleRw::Action);
    QTest::mousePress(dimple, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(dimple->Pressed);
    QTest::mouseRelease(dimple, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(dimple->Pressed);
    EXPECT_EQ(action.count(), 1);
}

TEST_F(DimpleWindow, ClickReleasedOutsideTheIndicatorDoesNotAct) {
    dimple->AcceptClicks = true;
    dimple->Toggle = true;
    show();
    QSignalSpy action(dimple, &DimpleRw::Action);
    QTest::mousePress(dimple, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(dimple, Qt::LeftButton, {}, outside);
    EXPECT_EQ(action.count(), 0);
    // The abandoned press must leave the toggle as it was, so that the full click below turns it
    // on and not off.
    EXPECT_FALSE(dimple->Pressed);
    QTest::mouseClick(dimple, Qt::LeftButton, {}, centre);
    EXPECT_EQ(action.count(), 1);
    EXPECT_TRUE(dimple->Pressed);
}

TEST_F(DimpleWindow, PassiveIndicatorNeverActs) {
    show();
    QSignalSpy action(dimple, &DimpleRw::Action);
    QTest::mouseClick(dimple, Qt::LeftButton, {}, centre);
    EXPECT_EQ(action.count(), 0);
}

TEST_F(DimpleWindow, WithoutItsPicturesItIsDrawnAsATintedDisc) {
    dimple->setBackgroundColor(Qt::red);
    show();
    const QImage image = dimple->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(8, 8)).rgb(), QColor(Qt::red).rgb());
    dimple->setEnabled(false);
    const QColor disabled = dimple->grab().toImage().pixelColor(8, 8);
    // Red has saturation 1, and a disabled indicator keeps 0.4 of it.
    EXPECT_NEAR(disabled.hsvSaturationF(), 0.4, 5e-3);
}
