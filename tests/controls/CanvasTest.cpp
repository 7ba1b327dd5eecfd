/*
 * Checks how a canvas takes mouse presses and paints its backdrop, using a real window on screen.
 * The fixture puts a 20 x 20 canvas at (10, 10) in a window that counts the presses reaching it,
 * so a press the canvas lets through shows up there. Painting is checked by rendering the canvas
 * onto a green image, where green left over means nothing was drawn.
 */
#include "controls/Canvas.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

using namespace controls;

namespace {

// A window that counts the presses that reach it past its controls.
class Backing : public QWidget {
  public:
    int presses = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class CanvasWindow : public testing::Test {
  protected:
    void SetUp() override {
        window.resize(100, 60);
        canvas = new Canvas(&window);
        canvas->setGeometry(10, 10, 20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Backing window;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasWindow, ReportsAMouseDownAndKeepsThePressFromTheWindow) {
    int downs = 0;
    QObject::connect(canvas, &Canvas::MouseDown, [&downs] { ++downs; });
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(window.presses, 0);
    // This point lies outside the canvas, which proves that the window's counter works and that
    // the 0 above means something.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(window.presses, 1);
}

TEST_F(CanvasWindow, TakesNoFocus) {
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
}

// A transparent backdrop leaves its white undrawn; without a backdrop nothing is drawn.
TEST_F(CanvasWindow, DrawsItsBackdropWithoutItsWhiteWhenTransparent) {
    const auto colourAt = [this](QPoint p) {
        QImage shot(canvas->size(), QImage::Format_ARGB32);
        shot.fill(Qt::green);
        // Leaving out the window background flag keeps Qt from filling the image first, which
        // would hide the green.
        canvas->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        return shot.pixelColor(p);
    };
    EXPECT_EQ(colourAt({3, 3}), QColor(Qt::green));

    auto picture = std::make_shared<fw::Picture>(20, 20);  // white
    picture->Image().setPixelColor(3, 3, Qt::black);
    canvas->SetBackdrop(picture);
    EXPECT_EQ(canvas->Backdrop(), picture.get());
    EXPECT_EQ(colourAt({3, 3}), QColor(Qt::black));
    EXPECT_EQ(colourAt({8, 8}), QColor(Qt::white));
    // The canvas shares the picture instead of copying it, so the flag takes effect at the next
    // paint without setting the backdrop again.
    picture->Transparent = true;
    EXPECT_EQ(colourAt({8, 8}), QColor(Qt::green));
    EXPECT_EQ(colourAt({3, 3}), QColor(Qt::black));

    canvas->SetBackdrop(nullptr);
    EXPECT_EQ(colourAt({3, 3}), QColor(Qt::green));
}

}  // namespace
