#include "shell/ToolWindows.h"

#include <type_traits>

#include "movie/Mov.h"
#include "platform/fw/Message.h"
#include "shell/stubs/Windows.h"
#include "state/MenuBar1.h"
#include "tracks/AddTrack.h"
#include "tracks/DelTrack.h"
#include "tracks/MovieDuration.h"

namespace shell {
namespace {

// A window still standing in for its tool says so; a hidden one would disable the movie
// window's commands until quit.
template <class W>
bool StandsIn(const QString& item) {
    if constexpr (std::is_base_of_v<StandInWindow, W>) {
        const fw::MenuItem* entry = MenuBar1().Child(item);
        const QString command = entry ? entry->Text : item;
        fw::MsgBox(QStringLiteral("Sorry, \"%1\" is not available in this version of Korvel.").arg(command));
        return true;
    } else {
        return false;
    }
}

// A tool window opens itself when its accessor makes it.
template <class W>
std::function<bool()> Opener(const QString& item) {
    return [item] {
        if (!StandsIn<W>(item))
            fw::Instance<W>();
        return false;
    };
}

std::function<bool()> InserterOpener(const QString& item) {
    return [item] {
        if (StandsIn<TCgen>(item))
            return false;
        Mov& movie = fw::Instance<Mov>();
        movie.Player1().Stop();
        movie.Player2().Stop();
        fw::Instance<TCgen>();
        return false;
    };
}

}  // namespace

void AddToolWindowHandlers(fw::MenuTarget& target) {
    const auto add = [&target](const char* item, std::function<bool()> (*opener)(const QString&)) {
        const QString name = QString::fromLatin1(item);
        target.AddMenuHandler(name, opener(name));
    };
    add("EditAddTrack", Opener<tracks::AddTrack>);
    add("EditDeleteTrack", Opener<tracks::DelTrack>);
    add("EditRatio", Opener<Ratio>);
    add("EditCrop", Opener<Crop>);
    add("EditChangeMovieDuration", Opener<tracks::MovieDuration>);
    add("menutcinserter", InserterOpener);
}

}  // namespace shell
