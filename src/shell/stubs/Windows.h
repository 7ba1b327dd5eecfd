#pragma once
// Stand-ins for the windows of later subsystems: each class has its implicit instance
// (fw::Instance<W>()) and the members the application core calls, with no more behaviour
// than those calls need. Their own subsystems replace them.

#include <QStringList>
#include <type_traits>

#include "geometry/Crop.h"
#include "geometry/Ratio.h"
#include "inserter/TCgen.h"
#include "movie/Info.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "platform/fw/Message.h"
#include "platform/fw/Window.h"
#include "prefswindow/PrefsWin.h"
#include "support/About.h"
#include "support/HelpWin.h"
#include "support/Splash.h"
#include "support/UpdateCheck.h"
#include "state/MenuBar1.h"
#include "sync/console/Con.h"

// A window not built yet: its command says so and makes no window, so that no stand-in
// changes the menus' state and no command does nothing without a word.
class StandInWindow : public fw::Window {
    Q_OBJECT
};

namespace shell {

// For a stand-in: tells the user that the command `item` is not available and answers true.
template <class W>
bool StandsIn(const QString& item) {
    if constexpr (std::is_base_of_v<StandInWindow, W>) {
        const fw::MenuItem* entry = MenuBar1().Child(item);
        fw::MsgBox(QStringLiteral("Sorry, \"%1\" is not available in this version of Korvel.")
                       .arg(entry ? entry->Text : item));
        return true;
    } else {
        return false;
    }
}

}  // namespace shell

class CombineMovies : public StandInWindow {
    Q_OBJECT
};

