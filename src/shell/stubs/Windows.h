#pragma once
// Stand-ins for the windows of later subsystems: each class has its implicit instance
// (fw::Instance<W>()) and the members the application core calls, with no more behaviour
// than those calls need. Their own subsystems replace them.

#include <QStringList>

#include "movie/Info.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "platform/fw/Window.h"
#include "prefswindow/PrefsWin.h"
#include "support/About.h"
#include "support/HelpWin.h"
#include "support/Splash.h"
#include "support/UpdateCheck.h"
#include "sync/console/Con.h"

// A tool window not built yet: its command says so and makes no window, so that no hidden
// stand-in changes the menus' state (see shell/ToolWindows.cpp).
class StandInWindow : public fw::Window {
    Q_OBJECT
};

class TCgen : public StandInWindow {
    Q_OBJECT
};
class Ratio : public StandInWindow {
    Q_OBJECT
};
class Crop : public StandInWindow {
    Q_OBJECT
};

class CombineMovies : public fw::Window {
    Q_OBJECT
};

