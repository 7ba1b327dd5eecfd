// The about, splash and help windows under the offscreen platform: their places on the main
// screen, their texts and links, closing, and the help window's remembered tab.

#include <QTest>

#include "controls/ShowURL.h"
#include "platform/fw/Screens.h"
#include "state/MenuBar1.h"
#include "state/StateFixture.h"
#include "support/About.h"
#include "support/HelpWin.h"
#include "support/Splash.h"

namespace {

// Opens each support window through fw::Instance and checks it from outside: its place, its texts
// and links, and what closes it. SetUp opens the state first and then reads the area of screen 0,
// so expected positions are computed from the screen the test runs on and not from fixed
// coordinates. Input arrives as mouse clicks, key presses or a menu choice, and IsClosed tells the
// outcome. The help test also goes through the preferences, which carry the last tab from one
// window to the next.
class SupportWindowsTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
        screen = fw::Screen(0);
    }
    fw::ScreenArea screen;
};

TEST_F(SupportWindowsTest, AboutShowsTheVersionAndLinksTheSiteFromItsPlace) {
    About& about = fw::Instance<About>();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.size(), QSize(300, 290));
    EXPECT_EQ(about.geometry().left(), screen.AvailableLeft + (screen.AvailableWidth - 300) / 2);
    // The window hangs 210 below the top unless its bottom would leave the screen: an available
    // height of 800 gives 210, one of 400 gives 110.
    EXPECT_EQ(about.geometry().top(), screen.AvailableTop + std::min(210, screen.AvailableHeight - 290));
    EXPECT_EQ(about.StaticText1()->text(), "Korvel");
    EXPECT_EQ(about.StaticText3()->text(), "1.2.3");
    EXPECT_TRUE(about.HyperlinkRw1()->URL.startsWith("https://"));
    EXPECT_EQ(about.HyperlinkRw1()->text(), QUrl(about.HyperlinkRw1()->URL).host());
    // File > Close while it is in front closes it and counts as not handled.
    about.Show();
    application->UpdateMenus(&MenuBar1());
    EXPECT_TRUE(MenuClose().Enabled);
    EXPECT_FALSE(application->ChooseMenuItem(QStringLiteral("MenuClose")));
    EXPECT_TRUE(about.IsClosed());
}

TEST_F(SupportWindowsTest, TheSplashIsCentredShownAndClosedByOkOrReturn) {
    Splash& splash = fw::Instance<Splash>();
    EXPECT_TRUE(splash.isVisible());
    // Centred both ways: in an area of 1280 by 800 that starts at 0, 0 the window lies at 354,
    // 201.
    EXPECT_EQ(splash.geometry(), QRect(screen.AvailableLeft + (screen.AvailableWidth - 572) / 2,
                                       screen.AvailableTop + (screen.AvailableHeight - 398) / 2, 572, 398));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.StaticText8()->text(), "Version 1.2.3");
    EXPECT_TRUE(splash.StaticText5()->URL.startsWith("mailto:"));
    EXPECT_TRUE(splash.StaticText6()->URL.endsWith("/e/donate.php"));
    // A link opens and leaves the window open.
    QStringList opened;
    // The opener writes to a local list by reference, so the previous one must be back before this
    // test returns.
    const controls::UrlOpener previous = controls::SetUrlOpener([&opened](const QString& url) { opened << url; });
    QTest::mouseClick(splash.StaticText6(), Qt::LeftButton);
    controls::SetUrlOpener(previous);
    EXPECT_EQ(opened, QStringList{splash.StaticText6()->URL});
    EXPECT_FALSE(splash.IsClosed());
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(splash.IsClosed());
    splash.button()->setFocus();
    QTest::keyClick(splash.button(), Qt::Key_Return);
    EXPECT_TRUE(splash.IsClosed());
}

TEST_F(SupportWindowsTest, HelpOpensOnTheStoredTabWithoutRewritingIt) {
    KvlPrefsManager::SetPref(QStringLiteral("HelpLastPane"), int32_t(2));
    HelpWin& help = fw::Instance<HelpWin>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.TabPanel1()->Value(), 2);
    EXPECT_EQ(help.size(), QSize(500, 578));
    // The wished top is 80 on a low screen and 150 otherwise, then limited so that the bottom fits
    // but the top never leaves the area. A height of 768 gives 150, 600 gives 22, and 500 gives 0.
    const int top = screen.AvailableHeight < 700 ? 80 : 150;
    EXPECT_EQ(help.geometry().top(), screen.AvailableTop + std::min(top, std::max(0, screen.AvailableHeight - 578)));
    EXPECT_EQ(help.geometry().left(), screen.AvailableLeft + (screen.AvailableWidth - 500) / 2);
    // Switching the tab stores it at once; the window need not be closed first.
    help.TabPanel1()->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("HelpLastPane")).toInt32(), 1);

    application->UpdateMenus(&MenuBar1());
    EXPECT_TRUE(MenuClose().Enabled);
    EXPECT_FALSE(MenuHelp().Enabled);
    help.PushButton1()->click();  // "Thanks"
    EXPECT_TRUE(help.IsClosed());
    EXPECT_EQ(fw::Instance<HelpWin>().TabPanel1()->Value(), 1);
}

// "Thanks" was drawn as the default button, yet Return did nothing.
TEST_F(SupportWindowsTest, ReturnClosesTheHelpAndEscapeDoesNot) {
    HelpWin& help = fw::Instance<HelpWin>();
    QWidget* tabs = help.TabPanel1()->Tabs();
    // The keys go to the tabs and not to the button, so Return has to work from wherever the focus
    // is.
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Escape);
    EXPECT_FALSE(help.IsClosed());
    QTest::keyClick(tabs, Qt::Key_Return);
    EXPECT_TRUE(help.IsClosed());
}

TEST_F(SupportWindowsTest, TheHelpNamesThisSystemsCommandKey) {
    HelpWin& help = fw::Instance<HelpWin>();
    QStringList texts;
    for (const QLabel* label : help.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Ctrl + F"));
    EXPECT_TRUE(texts.contains("SHIFT + Ctrl + \u2190 or \u2192"));
    // Joined into one text so that a symbol inside a longer label is found too; the list's own
    // contains matches whole labels.
    EXPECT_FALSE(texts.join(u' ').contains(u'\u2318'));
    EXPECT_FALSE(texts.join(u' ').contains("Apple +"));
}

}  // namespace
