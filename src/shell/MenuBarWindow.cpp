#include "shell/MenuBarWindow.h"

#include "state/MenuBar1.h"
#include "platform/fw/Application.h"

MenuBarWindow::MenuBarWindow() {
    setWindowTitle(QStringLiteral("Korvel"));
    resize(420, 0);
    SetMenuBar(&MenuBar1());
}

bool MenuBarWindow::CancelClose() {
    // The quit runs the program's own clean-up; the window then goes with the others.
    fw::Application::Instance()->Quit(0);
    return true;
}
