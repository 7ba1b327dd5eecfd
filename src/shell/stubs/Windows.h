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
#include "sync/console/Con.h"

class TCgen : public fw::Window {
    Q_OBJECT
};
class Ratio : public fw::Window {
    Q_OBJECT
};
class Crop : public fw::Window {
    Q_OBJECT
};

class HelpWin : public fw::Window {
    Q_OBJECT
};
class About : public fw::Window {
    Q_OBJECT
};
class Splash : public fw::Window {
    Q_OBJECT
};

// The update check's hooks.
namespace KvlUpdateModule {
inline int AppStartedCalls = 0;
inline void AppStarted() {
    ++AppStartedCalls;
}
inline void CallVisible() {}
}  // namespace KvlUpdateModule
