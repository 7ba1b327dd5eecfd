#pragma once
// Finding the program's windows by short name without creating them, and the screen a
// window lies on.

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/fw/Screens.h"

namespace fw {
class Window;
}

namespace Globals {

// Whether a window of the class that `name` stands for ("mov", "con", "Info", "textinsert",
// "timeinsert", "crop", "tcgen", "ratio"; any case) is in the window list, visible or hidden.
// Any other name shows one message and gives false.
bool IsWindowOpen(const QString& name);
// That window itself, or null (the same message for another name). Windows are told apart by
// their class name, so that a window can close another without knowing its class.
fw::Window* OpenWindow(const QString& name);
// The movie window, or null, found without letting events run: for a window being made that
// keeps itself above it, whose own timers must not fire before it is shown.
fw::Window* MovieWindow();

// The index of the screen that holds the movie window ("mov") or the sync console ("con"):
// the screen that holds the window's centre, else one of its corners; 0 otherwise. Another
// name shows a message and gives 0.
int32_t GetScreen(const QString& name);
// The same test for window bounds among the screens given (0 is the main screen); strict
// comparisons, so a point on a screen's edge lies on no screen.
int32_t ScreenOfBounds(int left, int top, int width, int height, const std::vector<fw::ScreenArea>& screens);

}  // namespace Globals
