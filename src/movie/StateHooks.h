#pragma once
// Fills the shared state's window hooks (state/WindowHooks.h) with the movie window, the
// information window and the sync console. The application shell does this at start-up.

namespace movie {

void InstallStateHooks();

}  // namespace movie
