#pragma once
// The windows that the shared state must reach after a change of the movie under edit. The
// windows lie above the state, so the state calls them through these hooks, which the layers
// above fill at start-up; an empty hook does nothing, so the state and its tests need no window.

#include <cstdint>
#include <functional>

namespace Globals::WindowHooks {

// Gives the movie window the size of the mode (0 hides the players, 1 is the normal size, ...).
inline std::function<void(int mode)> SizeMovieWindow;
// Closes the sync console, so that it is built anew for the tracks of the movie.
inline std::function<void()> CloseConsole;
// Shows the movie information again when its window is open.
inline std::function<void()> RefreshInfo;
// Sets the volume of both players of the movie window.
inline std::function<void(int32_t volume)> SetPlayersVolume;
// Closes the preferences window and opens it anew.
inline std::function<void()> ReopenPrefsWindow;

// Calls a hook when it is set.
template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

}  // namespace Globals::WindowHooks
