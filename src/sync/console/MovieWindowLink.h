#pragma once
// The movie window as the console sees it. The movie window lies above the console (it opens,
// places and refreshes it), so it hands the console this link while it exists; without one the
// console's engine calls do nothing and the movie counts as not in full screen.

#include "sync/console/ConsoleEngine.h"

namespace console {

class MovieWindowLink : public ConsoleEngine {
  public:
    virtual bool FullScreen() const = 0;
    // Makes the movie window the active window with the keyboard focus.
    virtual void TakeFocus() = 0;
};

// The movie window's link, or null; set by the movie window when it is made, cleared when it goes.
MovieWindowLink* MovieWindow();
void SetMovieWindow(MovieWindowLink* link);

}  // namespace console
