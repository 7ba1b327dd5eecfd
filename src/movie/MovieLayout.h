#pragma once
// Where the movie window and its players go in each size mode, worked out from the picture
// size and the screen alone so that it is checked without a display. Fractions are dropped.

#include <optional>

namespace movie {

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
};

// The screen that shows the window: its top left corner and its free area.
struct ScreenFree {
    int left = 0, top = 0, availableWidth = 0, availableHeight = 0;
    bool main = true;  // the screen with the menu bar
};

// The height of the standard controller below the windowed picture.
constexpr int ControllerHeight = 16;

// The console's layout codes.
constexpr int ConsoleBesideWindow = 33;
constexpr int ConsoleFillScreen = 22;
constexpr int ConsoleFullScreen = 0;

struct WindowedLayout {
    Bounds window;  // content bounds on the screen; the player fills them
    int consoleMode = ConsoleBesideWindow;
};

// Windowed modes: 0 half, 1 normal, 2 double, 3 fill the screen, 9 normal at the top right.
// Nothing for another mode. A picture 0 wide is laid out 300 wide.
std::optional<WindowedLayout> LayoutWindowed(int mode, int pictureWidth, int pictureHeight,
                                             const ScreenFree& screen);

// Full-screen modes 0 half, 1 normal, 2 double, 3 fill. The player is as tall as the picture
// (it has no controller) and centred in the screen's free area.
struct FullScreenLayout {
    enum class Result { Placed, TooLarge, UnknownMode };
    Result result = Result::Placed;
    Bounds player;  // inside the full-screen window; only for Placed
};
FullScreenLayout LayoutFullScreen(int mode, int pictureWidth, int pictureHeight, int availableWidth,
                                  int availableHeight);

}  // namespace movie
