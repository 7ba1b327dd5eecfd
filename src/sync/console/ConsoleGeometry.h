#pragma once
// The console's geometry as numbers, apart from any window: its columns, its width for a
// track count, its heights, its look in each of the movie window's modes, how its top and
// height change between modes, and where it goes on another screen.

#include <cstdint>
#include <optional>
#include <vector>

namespace console {

// One column per track, at most this many.
constexpr int MaxColumns = 21;
// The width the layout was drawn at; controls locked to the right edge keep their distance.
constexpr int LayoutWidth = 1034;
// The main screen's menu bar, as the console counts it.
constexpr int MenuBarHeight = 22;
// What the duration row adds to every height.
constexpr int DurationRowHeight = 24;

// The left edge of column i (1 to 21).
int ColumnLeft(int column);
// 40 pixels a column, 190 for the rest; the track count is taken up to MaxColumns.
int ConsoleWidth(int tracks);
// The left edge in a console `width` wide of a control locked to the right edge whose left
// edge is `layoutLeft` in the layout.
int RightAnchoredLeft(int width, int layoutLeft);

struct Heights {
    int compact = 0;  // the movie fills the screen, and full screen
    int full = 0;     // beside a windowed movie
};
Heights HeightsFor(bool durationRow);

// The movie window's modes, by the codes it passes to Con.size.
namespace Mode {
constexpr int Beside = 33;
constexpr int FillScreen = 22;
constexpr int FullScreen = 0;
}  // namespace Mode

// What a mode sets apart from the top and height.
struct Look {
    int top = 0;
    bool backColor = false;
    bool menuBarVisible = true;
    bool captions[4] = {};  // text1(0) to text1(3)
    int text2Top = 0;
    bool text2Shown = false;
    int drawerTop = 0;
    uint32_t drawerFill = 0;  // 0xRRGGBB
    int arrows2Top = 0;
    int durationRowTop = 0;  // dur(i), durbevel(0) and durbevel(1)
    bool canvasShown = false;
};
// Nothing for a code that is no mode.
std::optional<Look> LookFor(int mode);

// How top and height change for a mode: nothing, at once, or in animated steps each of which
// keeps one edge (the window's SmoothResize anchors: 4 the top edge, 6 the bottom edge).
struct ResizeStep {
    int height = 0;
    int anchor = 0;
    bool operator==(const ResizeStep&) const = default;
};
struct TopAndHeight {
    enum class Kind { Keep, Direct, Animated } kind = Kind::Keep;
    int top = 0, height = 0;        // Direct
    std::vector<ResizeStep> steps;  // Animated
};
// currentTop is the console's top now, stateTop the top the last sizing placed it at.
TopAndHeight TopAndHeightFor(int mode, int currentTop, int stateTop, Heights heights);

// The screens as the placing sees them.
struct ScreenPlace {
    int left = 0, top = 0, availableWidth = 0;
};
struct Position {
    int left = 0, top = 0;
    bool operator==(const Position&) const = default;
};
// The console's place when it goes from screen `from` to screen `to`, keeping its distance from
// the screen's top, with the main screen's menu bar counted; centred on the target screen.
Position MovedToScreen(int top, int width, int from, const ScreenPlace& fromScreen, int to,
                       const ScreenPlace& toScreen, bool movieFullScreen);
// Centred on a screen's usable width, the fraction dropped.
int CentredLeft(const ScreenPlace& screen, int width);

// Both edges count as inside.
bool Inside(int x, int y, int width, int height);

}  // namespace console
