#include "shell/MenuBarWindow.h"

#include <QApplication>
#include <QEvent>

#include "movie/Mov.h"
#include "platform/fw/Application.h"
#include "state/MenuBar1.h"

MenuBarWindow::MenuBarWindow() {
    setWindowTitle(QStringLiteral("Korvel"));
    resize(420, 0);
    SetMenuBar(&MenuBar1());
}

bool MenuBarWindow::CancelClose() {
    // Closing it is the user's quit: the other windows are asked first, and one may refuse.
    fw::Application* app = fw::Application::Instance();
    return app && !app->CloseWindowsAndQuit();
}

namespace shell {
namespace {

// Follows the movie window's showing and hiding by the program; a minimised movie window is
// still open.
class MenuBarWindowKeeper : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !qobject_cast<Mov*>(watched))
            return false;
        if (type == QEvent::Show) {
            if (fw::IsWindowOfClassOpen<MenuBarWindow>())
                fw::Instance<MenuBarWindow>().Hide();
        } else if (!Quitting()) {
            fw::Instance<MenuBarWindow>().Show();
        }
        return false;
    }

  private:
    static bool Quitting() {
        const fw::Application* app = fw::Application::Instance();
        return app && (app->QuitRequested() || app->ClosingWindows());
    }
};

}  // namespace

void ShowMenuBarWindowWhileNoMovieWindow() {
    static MenuBarWindowKeeper* keeper = nullptr;
    if (!keeper) {
        keeper = new MenuBarWindowKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    const bool movieShown = fw::IsWindowOfClassOpen<Mov>() && fw::Instance<Mov>().isVisible();
    if (!movieShown)
        fw::Instance<MenuBarWindow>().Show();
}

}  // namespace shell
