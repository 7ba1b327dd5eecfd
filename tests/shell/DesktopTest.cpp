// The program's windows on a desktop: one menu bar at a time, the console bound to the movie
// window and seen whole in every mode, the movie window's least size for a tiny picture.

#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include "movie/Mov.h"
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

}  // namespace
