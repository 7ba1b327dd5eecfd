/*
 * Clicks a real HyperlinkRw and checks its text, palette and font. The function that opens
 * addresses is replaced for each test by one that only collects them, so no browser starts.
 */
#include "controls/HyperlinkRw.h"

#include <gtest/gtest.h>

#include <QTest>

#include "controls/ShowURL.h"

using namespace controls;

namespace {
class HyperlinkWindow : public testing::Test {
  protected:
    void SetUp() override {
        // SetUrlOpener returns the opener it replaces, kept so that TearDown can put it back. The
        // new one captures this fixture and must not stay installed after it.
        previous = SetUrlOpener([this](const QString& url) { opened << url; });
        window.resize(300, 100);
        link = new HyperlinkRw(&window);
        link->setGeometry(10, 10, 200, 20);
        link->URL = "https://example.org/";
        link->LinkTextColor = Qt::blue;
        link->LinkTextUnderline = true;
        link->ActiveTextColor = Qt::red;
        link->VisitedTextColor = Qt::darkMagenta;
        link->VisitedTextItalic = true;
        // Comes after the settings, because the label takes its address and first look on opening.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { SetUrlOpener(std::move(previous)); }

    QWidget window;
    HyperlinkRw* link = nullptr;
    QStringList opened;
    UrlOpener previous;
};
}  // namespace

TEST_F(HyperlinkWindow, ShowsItsAddressInTheLinkLook) {
    EXPECT_EQ(link->text(), "https://example.org/");
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(link->font().underline());
}

TEST_F(HyperlinkWindow, ClickOpensTheAddressOnceAndLeavesTheVisitedLook) {
    QTest::mousePress(link, Qt::LeftButton, {}, {5, 5});
    // The look is checked between press and release, the only time the active style applies.
    EXPECT_EQ(link->look(), link->ActiveStyle());
    QTest::mouseRelease(link, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(opened, QStringList{"https://example.org/"});
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::darkMagenta));
    EXPECT_TRUE(link->font().italic());
}

TEST_F(HyperlinkWindow, PressReleasedOutsideOpensNothing) {
    QTest::mousePress(link, Qt::LeftButton, {}, {5, 5});
    // Coordinates are relative to the label, which is 200 by 20, so this point lies outside it.
    QTest::mouseRelease(link, Qt::LeftButton, {}, {250, 80});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(link->look(), link->LinkStyle());
}
