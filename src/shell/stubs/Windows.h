#pragma once
// Stand-ins for the windows of later subsystems: each class has its implicit instance
// (fw::Instance<W>()) and the members the application core calls, with no more behaviour
// than those calls need. Their own subsystems replace them.

#include <QStringList>

#include "geometry/Crop.h"
#include "geometry/Ratio.h"
#include "inserter/TCgen.h"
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

class CombineMovies : public fw::Window {
    Q_OBJECT
};

