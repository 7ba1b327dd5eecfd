/*
 * Assigns lambdas to shared hooks, so that code knowing only the hooks can act on the windows.
 * Each lambda fetches its window when called, not at installation.
 */
#include "movie/StateHooks.h"

#include "movie/Info.h"
#include "movie/Mov.h"
#include "state/WindowHooks.h"
#include "state/WindowLookup.h"
#include "sync/console/Con.h"

namespace movie {

void InstallStateHooks() {
    using namespace Globals::WindowHooks;
    SizeMovieWindow = [](int mode) { fw::Instance<Mov>().size(mode); };
    CloseConsole = [] { fw::Instance<Con>().Close(); };
    RefreshInfo = [] {
        // A refresh while the window is closed does nothing.
        if (Globals::IsWindowOpen(QStringLiteral("Info")))
            fw::Instance<Info>().ShowInfo();
    };
    SetPlayersVolume = [](int32_t volume) {
        Mov& window = fw::Instance<Mov>();
        window.Player1().setVolume(volume);
        window.Player2().setVolume(volume);
    };
}

}  // namespace movie
