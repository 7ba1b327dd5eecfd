/*
 * Ties the movie window's menu commands to handlers that bring up tool windows. Opening works
 * purely through the implicit instance: asking for it creates the window, so the handler discards
 * the reference.
 */
#include "shell/ToolWindows.h"

#include "movie/Mov.h"
#include "shell/Windows.h"
#include "tracks/AddTrack.h"
#include "tracks/DelTrack.h"
#include "tracks/MovieDuration.h"

namespace shell {
namespace {

// A tool window opens itself when its accessor makes it.
template <class W>
bool Open() {
    fw::Instance<W>();
    return false;
}

// Both players are stopped before the inserter is made, so neither is left playing while it opens.
bool OpenInserter() {
    Mov& movie = fw::Instance<Mov>();
    movie.Player1().Stop();
    movie.Player2().Stop();
    return Open<TCgen>();
}

}  // namespace

void AddToolWindowHandlers(fw::MenuTarget& target) {
    target.AddMenuHandler(QStringLiteral("EditAddTrack"), Open<tracks::AddTrack>);
    target.AddMenuHandler(QStringLiteral("EditDeleteTrack"), Open<tracks::DelTrack>);
    target.AddMenuHandler(QStringLiteral("EditRatio"), Open<Ratio>);
    target.AddMenuHandler(QStringLiteral("EditCrop"), Open<Crop>);
    target.AddMenuHandler(QStringLiteral("EditChangeMovieDuration"), Open<tracks::MovieDuration>);
    target.AddMenuHandler(QStringLiteral("menutcinserter"), OpenInserter);
}

}  // namespace shell
