/*
 * Starts the program: the runtime comes first, then the type tables, then the App that runs with
 * the command line.
 */
#include "shell/App.h"
#include "state/KvlGlobals.h"
#include "state/MediaTypes.h"
#include "shell/MenuBarWindow.h"
#include "controls/Blink.h"
#include "platform/fw/Application.h"

int main(int argc, char** argv) {
    fw::Runtime runtime(argc, argv);
    fw::Runtime::setApplicationName(QStringLiteral("Korvel"));
    fw::Runtime::setApplicationVersion(QStringLiteral(KORVEL_VERSION));
    MediaTypes::_Initialize();
    UtilFileTypes::_Initialize();
    App app;
    KvlGlobals::SetBlinkHook(KvlGlobals::FlashMenuBar);
    // No desktop menu bar here: a small window carries the program's menus.
    shell::ShowMenuBarWindowWhileNoMovieWindow();
    // The first argument is the program's own path, so only what follows it is passed on.
    return app.Run(fw::Runtime::arguments().mid(1));
}
