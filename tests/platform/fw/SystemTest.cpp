/*
 * Checks the system version query, the opening of links and the screen measurements. Links are
 * caught by a handler registered with QDesktopServices, so no browser or mail program starts.
 */
#include "platform/fw/System.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QUrl>

#include "platform/fw/Screens.h"
#include "support/QtEnvironment.h"

namespace {

TEST(System, SystemVersionPassesTheStartUpCheck) {
    std::int32_t version = 0;
    ASSERT_TRUE(fw::Gestalt("sysv", version));
    EXPECT_GE(version, 0x1030);
    // A failed query must leave the caller's variable alone, so it holds a value that can be
    // recognised.
    std::int32_t untouched = 7;
    EXPECT_FALSE(fw::Gestalt("xxxx", untouched));
    EXPECT_EQ(untouched, 7);
}

// Catches what the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

TEST(System, LinksGoToTheDesktopsBrowserOrMailProgram) {
    UrlCatcher catcher;
    // Qt calls the slot by its name, "Open", which is why UrlCatcher needs Q_OBJECT and the moc
    // include at the end.
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
    EXPECT_TRUE(fw::ShowURL("https://example.org/donate.php"));
    EXPECT_TRUE(fw::ShowURL("mailto:feedback@example.org"));
    // The handlers point to the local catcher and have to be removed before it is destroyed.
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.opened.size(), 2);
    EXPECT_EQ(catcher.opened[0].path(), "/donate.php");
    EXPECT_EQ(catcher.opened[1].scheme(), "mailto");
}

TEST(Screens, FirstScreenHasItsAvailableAreaInside) {
    ASSERT_GE(fw::ScreenCount(), 1);
    const fw::ScreenArea screen = fw::Screen(0);
    EXPECT_GT(screen.Width, 0);
    EXPECT_GT(screen.AvailableHeight, 0);
    EXPECT_LE(screen.AvailableWidth, screen.Width);
    // Indexes run from 0, so the count itself is one too far and gives an area of width 0.
    EXPECT_EQ(fw::Screen(fw::ScreenCount()).Width, 0);
}

}  // namespace

#include "SystemTest.moc"
