// The movie window's sizes: the windowed sizes, full screen, the console's fade in full screen,
// and the mouse-move handling that brings the console back.

#include <QMenuBar>

#include "state/Globals.h"
#include "state/WindowLookup.h"
#include "movie/Info.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "movie/Mov.h"
#include "movie/Pointer.h"
#include "platform/fw/Application.h"
#include "sync/console/Con.h"
#include "platform/fw/MenuBarView.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "platform/fw/System.h"
#include "platform/mov/TrackGeometry.h"
#include "prefs/KvlPrefsManager.h"

namespace {

movie::ScreenFree FreeArea(int index) {
    const fw::ScreenArea s = fw::Screen(index);
    return {s.Left, s.Top, s.AvailableWidth, s.AvailableHeight, index == 0};
}

void UpdateMenus(fw::Window& window) {
    if (window.MenuBar())
        fw::RunEnablingPass(*window.MenuBar());
}

bool HideConsoleAutomatically() {
    return KvlPrefsManager::GetPref(QStringLiteral("FullScreenHideControllerAutomatically")).toBoolean();
}

}  // namespace

QRect Mov::ContentBounds() const {
    // From the window's own geometry, which a move changes at once; the platform window
    // behind mapToGlobal follows only when its events have been handled.
    return QRect(geometry().topLeft() + area_->mapTo(this, QPoint(0, 0)), area_->size());
}

QSize Mov::SetContentBounds(movie::Bounds b) {
    // The window's own menu bar lies above the player area.
    const int bar = menuBar()->isHidden() ? 0 : menuBar()->sizeHint().height();
    // A tiny picture still gets a window of the least size, with a usable menu bar and
    // controller, around the place the layout gave it.
    const auto grow = [](int& start, int& length, int least) {
        if (length < least) {
            start -= (least - length) / 2;
            length = least;
        }
    };
    grow(b.left, b.width, MinimumWidth);
    grow(b.top, b.height, MinimumHeight - bar);
    setFixedSize(b.width, b.height + bar);
    setGeometry(b.left, b.top - bar, b.width, b.height + bar);
    KeepInsideScreen();
    return {b.width, b.height};
}

void Mov::size(int mode) {
    if (!Globals::em)
        return;
    const mov::PixelSize picture = mov::shownMovieSize(*Globals::em);
    const int screen = Globals::GetScreen(QStringLiteral("mov"));
    const auto layout = movie::LayoutWindowed(mode, picture.width, picture.height, FreeArea(screen));
    if (!layout)
        return;
    fw::Instance<Con>().size(layout->consoleMode);
    const QSize area = SetContentBounds(layout->window);
    player1_->setGeometry(0, 0, area.width(), area.height());
    player1_->show();
}

void Mov::EnterFullScreen() {
    fullScreen_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The whole screen also where no window manager makes a full-screen window so.
    const fw::ScreenArea s = fw::Screen(Globals::GetScreen(QStringLiteral("mov")));
    setGeometry(s.Left, s.Top, s.Width, s.Height);
    showFullScreen();
    menuBar()->hide();
}

void Mov::LeaveFullScreen() {
    fullScreen_ = false;
    showNormal();
    menuBar()->show();
}

void Mov::SetPlayer2Bounds(const movie::Bounds& b) {
    player2_->setGeometry(b.left, b.top, b.width, b.height);
}

void Mov::sizef(int mode) {
    if (!Globals::em)
        return;
    const mov::PixelSize picture = mov::shownMovieSize(*Globals::em);
    const bool entering = !player2_->Visible();
    bool playing = false;
    if (entering) {
        // Full screen has nothing to show for a movie without a picture.
        if (picture.width == 0 || picture.height == 0) {
            size(1);
            return;
        }
        playing = player1_->Rate() != 0;
        player1_->Stop();
        player1_->hide();
        fw::DoEvents();
        if (Globals::IsWindowOpen(QStringLiteral("Info")))
            fw::Instance<Info>().Close();
        EnterFullScreen();
        fw::Instance<Con>().size(movie::ConsoleFullScreen);
        fw::DoEvents();
    }
    const fw::ScreenArea screen = fw::Screen(Globals::GetScreen(QStringLiteral("mov")));
    auto layout = movie::LayoutFullScreen(mode, picture.width, picture.height, screen.AvailableWidth,
                                          screen.AvailableHeight);
    if (layout.result == movie::FullScreenLayout::Result::TooLarge)
        layout = movie::LayoutFullScreen(3, picture.width, picture.height, screen.AvailableWidth,
                                         screen.AvailableHeight);
    if (layout.result == movie::FullScreenLayout::Result::UnknownMode)
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - mov,sizef"));
    else
        SetPlayer2Bounds(layout.player);
    if (entering) {
        canvas_->setGeometry(player2_->geometry());
        canvas_->show();
        player2_->show();
        canvas_->raise();
        player2_->setPosition(player1_->Position());
        if (playing)
            player2_->Play();
        setFocus();
        UpdateMenus(*this);
        RaiseConsole();
    }
    update();
}

void Mov::RaiseConsole() {
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().raise();
}

void Mov::desizef() {
    const bool playing = player2_->Rate() != 0;
    if (playing)
        player2_->Stop();
    player1_->setPosition(player2_->Position());
    player2_->hide();
    canvas_->hide();
    canvas_->resize(1, 1);
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().Close();
    if (Globals::IsWindowOpen(QStringLiteral("Textinsert")))
        fw::Instance<TextInsert>().WinClose();
    if (Globals::IsWindowOpen(QStringLiteral("Timeinsert")))
        fw::Instance<TimeInsert>().WinClose();
    LeaveFullScreen();
    size(1);
    player1_->show();
    if (playing)
        player1_->Play();
    UpdateMenus(*this);
    movie::ShowPointer();
    setFocus();
}

void Mov::sizeg() {
    // Only the full-screen console fades; a movie that could not enter full screen keeps it.
    if (!player2_->Visible())
        return;
    movie::HidePointer();
    Con& console = fw::Instance<Con>();
    console.resize(console.width(), console.height() - 1);
    console.Fader->FadeOut();
    setFocus();
    UpdateMenus(*this);
}

void Mov::desizeg() {
    movie::ShowPointer();
    Con& console = fw::Instance<Con>();
    console.resize(console.width(), console.height() + 1);
    console.Fader->FadeIn(-1);
    UpdateMenus(*this);
}

void Mov::desize() {
    if (!fw::Instance<Con>().IsVisible)
        desizeg();
    desizef();
    fw::Instance<Con>().setWindowOpacity(1.0);
}

void Mov::Event_MouseMove() {
    // One value for the whole program: moves closer together than 100 ticks are not acted on.
    static double lastTime = 0;
    const double now = fw::Ticks();
    if (lastTime + 100 >= now)
        return;
    lastTime = now;
    const fw::Application* app = fw::Application::Instance();
    if (!app || !app->IsActive || !HideConsoleAutomatically())
        return;
    hideMouseTimer_.start();
    Con& console = fw::Instance<Con>();
    if (!console.Transitioning && !console.IsVisible)
        desizeg();
}
