// The program's windows on a desktop: one menu bar at a time, the console bound to the movie
// window and seen whole in every mode, the movie window's least size for a tiny picture.

#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "movie/Info.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "shell/AppFixture.h"
#include "shell/MenuBarWindow.h"
#include "state/WindowLookup.h"
#include "sync/console/Con.h"

namespace {

class DesktopTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
    }
    Mov& open(const QString& path) {
        app->OpenTheFile(fw::FolderItem::FromNativePath(path));
        EXPECT_TRUE(Globals::em) << path.toStdString();
        return fw::Instance<Mov>();
    }
    void choose(const char* item) { app->ChooseMenuItem(QString::fromLatin1(item)); }
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(DesktopTest, TheMenuBarWindowShowsOnlyWhileNoMovieWindowIs) {
    shell::ShowMenuBarWindowWhileNoMovieWindow();
    EXPECT_TRUE(fw::Instance<MenuBarWindow>().isVisible());
    open(Fixture("h264_aac_tc25.mov"));
    EXPECT_FALSE(fw::Instance<MenuBarWindow>().isVisible());
    choose("MenuClose");
    EXPECT_FALSE(fw::Instance<Mov>().isVisible());
    EXPECT_TRUE(fw::Instance<MenuBarWindow>().isVisible());
    open(Fixture("h264_aac_tc25.mov"));
    EXPECT_FALSE(fw::Instance<MenuBarWindow>().isVisible());
}

TEST_F(DesktopTest, TheConsoleBelongsToTheMovieWindowAndIsSeenWholeInFullScreen) {
    Mov& window = open(Fixture("h264_aac_tc25.mov"));
    Con& console = fw::Instance<Con>();
    // A window manager keeps it above the movie window, full screen included.
    ASSERT_TRUE(console.windowHandle());
    EXPECT_EQ(console.windowHandle()->transientParent(), window.windowHandle());
    EXPECT_TRUE(available().contains(console.frameGeometry()));
    choose("MenuSizef");
    ASSERT_TRUE(window.FullScreen());
    EXPECT_TRUE(console.isVisible());
    EXPECT_EQ(console.windowHandle()->transientParent(), window.windowHandle());
    // Its place counts a menu bar this desktop does not have: it is not left at -6.
    EXPECT_EQ(console.frameGeometry().top(), available().top());
    EXPECT_TRUE(available().contains(console.frameGeometry()));
}

// The tool windows belonged to no window: one click into the movie window covered them.
TEST_F(DesktopTest, EveryToolWindowStaysAboveTheMovieWindow) {
    Mov& window = open(Fixture("h264_aac_tc25.mov"));
    const struct {
        const char* item;
        const char* title;
    } tools[] = {
        {"menutcinserter", "TC Inserter"}, {"EditRatio", "Change Ratio"},
        {"EditCrop", "Crop Movie"},        {"EditDeleteTrack", "Remove Track"},
        {"EditChangeMovieDuration", "Change Movie Playback Speed"}, {"menuInfo", "Info"},
    };
    for (const auto& tool : tools) {
        choose(tool.item);
        fw::Window* shown = fw::WindowList::FrontWindow();
        ASSERT_TRUE(shown && shown != &window) << tool.item;
        EXPECT_EQ(shown->windowTitle(), tool.title);
        ASSERT_TRUE(shown->windowHandle()) << tool.item;
        EXPECT_EQ(shown->windowHandle()->transientParent(), window.windowHandle()) << tool.item;
        shown->Close();
    }
    EXPECT_TRUE(messages.shown.empty());
}

// "Stays on top" put the overlays under the full-screen movie window, which a window manager
// raises above such windows: mapped, on top of every other window, and unseen.
TEST_F(DesktopTest, TheFullScreenOverlaysBelongToTheMovieWindow) {
    KvlPrefsManager::SetPref("FullScreenShowOffsetDurationDisplays", true);
    Mov& window = open(Fixture("h264_aac_tc25.mov"));
    choose("MenuSizef");
    ASSERT_TRUE(window.FullScreen());
    fw::Instance<Con>().IsVisible = false;
    QTest::keyClick(&window, Qt::Key_1);
    ASSERT_TRUE(Globals::IsWindowOpen("textinsert"));
    ASSERT_TRUE(fw::Instance<TextInsert>().windowHandle());
    EXPECT_EQ(fw::Instance<TextInsert>().windowHandle()->transientParent(), window.windowHandle());
    QTest::keyClick(&window, Qt::Key_T);
    ASSERT_TRUE(Globals::IsWindowOpen("timeinsert"));
    ASSERT_TRUE(fw::Instance<TimeInsert>().windowHandle());
    EXPECT_EQ(fw::Instance<TimeInsert>().windowHandle()->transientParent(), window.windowHandle());
}

TEST_F(DesktopTest, TheConsoleHasNoWindowButtons) {
    open(Fixture("h264_aac_tc25.mov"));
    const Qt::WindowFlags flags = fw::Instance<Con>().windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    // No title bar at all: some window managers draw every button on any title bar.
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
}

TEST_F(DesktopTest, ATinyPictureKeepsTheWindowsLeastSizeWithMenuAndController) {
    const QString movie = dir.filePath("tiny.mov");
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                           "color=c=gray:s=4x4:r=25:d=1", "-c:v", "png", movie}),
              0);
    Mov& window = open(movie);
    for (const char* size : {"MenuSize0", "MenuSize1", "MenuSize2"}) {
        choose(size);
        EXPECT_EQ(window.geometry().size(), QSize(Mov::MinimumWidth, Mov::MinimumHeight)) << size;
        EXPECT_TRUE(window.menuBar()->isVisible()) << size;
        // The player fills the window below its menu bar, its controller with it.
        EXPECT_EQ(window.Player1().geometry(), window.centralWidget()->rect()) << size;
        EXPECT_EQ(window.centralWidget()->height(), Mov::MinimumHeight - window.menuBar()->height()) << size;
        EXPECT_TRUE(available().contains(window.frameGeometry())) << size;
    }
}

TEST_F(DesktopTest, TheInfoWindowLeavesTheMovieWindowsMenusFree) {
    Mov& window = open(Fixture("h264_aac_tc25.mov"));
    const auto menus = [&window] {
        return QRect(window.geometry().topLeft() + window.menuBar()->pos(), window.menuBar()->size());
    };
    QCoreApplication::processEvents();  // the window system's reports of the placing first
    ASSERT_TRUE(QRect(2, 38, 600, 350).intersects(menus()));  // where the window would open
    choose("menuInfo");
    Info& info = fw::Instance<Info>();
    ASSERT_TRUE(info.isVisible());
    EXPECT_FALSE(info.frameGeometry().intersects(menus()));
    EXPECT_EQ(info.x(), 2);
    EXPECT_TRUE(available().contains(info.frameGeometry()));
    info.WinClose();
    // Where it covers nothing of the movie window, it opens at its own place.
    const QPoint corner(available().right() - window.frameGeometry().width(),
                        available().bottom() - window.frameGeometry().height());
    window.move(corner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == corner; }, 60000));
    choose("menuInfo");
    EXPECT_EQ(fw::Instance<Info>().geometry(), QRect(2, 38, 600, 350));
}

TEST_F(DesktopTest, TheInfoWindowsHeadingsAndValuesAreWhole) {
    open(Fixture("h264_aac_tc25.mov"));
    choose("menuInfo");
    QTreeWidget* list = fw::Instance<Info>().InfoTracksBox();
    const QFontMetrics metrics(list->font());
    for (int column = 0; column < 6; ++column) {
        const int width = list->columnWidth(column);
        EXPECT_GT(width, metrics.horizontalAdvance(list->headerItem()->text(column))) << column;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            EXPECT_GT(width, metrics.horizontalAdvance(list->topLevelItem(row)->text(column))) << column;
    }
}

TEST_F(DesktopTest, TheConsolesCaptionsAndButtonsShowTheirWholeText) {
    KvlPrefsManager::SetPref("ControllerShowDurations", true);
    open(Fixture("h264_aac_tc25.mov"));  // three tracks
    Con& console = fw::Instance<Con>();
    const auto whole = [](const QWidget& control, const QString& text, int padding) {
        const QFontMetrics metrics(control.font());
        return control.width() >= metrics.horizontalAdvance(text) + padding && control.height() >= metrics.height();
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(whole(*console.text1(i), console.text1(i)->text(), 0)) << i;
    ASSERT_TRUE(console.text2()->isVisibleTo(&console));
    EXPECT_TRUE(whole(*console.text2(), QStringLiteral("Duration"), 0));
    EXPECT_LT(console.text2()->geometry().right(), console.Arrows2()->x());  // clear of the arrows
    console::BevelButton& relative = *console.durbevel(0);
    EXPECT_TRUE(whole(relative, QStringLiteral("Relative"), 6));
    EXPECT_EQ(relative.geometry().right() + 1, console.durbevel(1)->x() + 1);  // still beside "Total"
    EXPECT_GT(relative.x(), console.dur(3)->geometry().right());              // clear of the last column
    // The console is centred on the screen by the width the layout gives it.
    EXPECT_EQ(console.x(), (available().width() - console::ConsoleWidth(3)) / 2);
}

}  // namespace
