/*
 * Works out the console's places and sizes as plain numbers. No function here touches a window or
 * keeps state: each result follows from the arguments and the constants.
 */
#include "sync/console/ConsoleGeometry.h"

#include <algorithm>

namespace console {

int ColumnLeft(int column) {
    return 81 + 39 * (column - 1);
}

// Three tracks give 40 * 3 + 190 = 310; counts below 0 or above MaxColumns are held at those
// limits.
int ConsoleWidth(int tracks) {
    return 40 * std::clamp(tracks, 0, MaxColumns) + 190;
}

// Keeps a control's distance from the right edge: in a window 100 narrower than the layout, 938
// becomes 838.
int RightAnchoredLeft(int width, int layoutLeft) {
    return layoutLeft + width - LayoutWidth;
}

Heights HeightsFor(bool durationRow) {
    const int extra = durationRow ? DurationRowHeight : 0;
    return {39 + extra, 56 + extra};
}

std::optional<Look> LookFor(int mode) {
    switch (mode) {
        case Mode::Beside:
            return Look{22, false, true, {true, true, true, true}, 59, true, 39, 0xF0F0F0, 49, 56, false};
        case Mode::FillScreen:
            return Look{17, false, true, {false, true, false, true}, 45, true, 7, 0xF0F0F0, 35, 42, false};
        case Mode::FullScreen:
            return Look{-6, true, false, {false, false, false, false}, 45, false, 7, 0x777777, 35, 42, true};
        default:
            return std::nullopt;
    }
}

// An empty result means nothing to do: the window already stands at the mode's top, or the mode is
// unknown. A window still at stateTop is animated in two steps, any other is placed directly.
TopAndHeight TopAndHeightFor(int mode, int currentTop, int stateTop, Heights heights) {
    using Kind = TopAndHeight::Kind;
    constexpr int TopEdge = 4, BottomEdge = 6;
    const bool unmoved = currentTop == stateTop;
    switch (mode) {
        case Mode::Beside:
            if (unmoved && stateTop == 22)
                return {};
            if (unmoved)
                return {Kind::Animated, 0, 0, {{heights.full + 5, TopEdge}, {heights.full, BottomEdge}}};
            return {Kind::Direct, 22, heights.full, {}};
        case Mode::FillScreen:
            if (unmoved && stateTop == 17)
                return {};
            if (unmoved)
                return {Kind::Animated, 0, 0, {{heights.full + 5, BottomEdge}, {heights.compact, TopEdge}}};
            return {Kind::Direct, 17, heights.compact, {}};
        case Mode::FullScreen:
            return {Kind::Direct, -6, heights.compact, {}};
        default:
            return {};
    }
}

int CentredLeft(const ScreenPlace& screen, int width) {
    // The cast drops the fraction: 1025 available and a width of 800 give 112 at left 0.
    return static_cast<int>((screen.availableWidth - width) / 2.0 + screen.left);
}

Position MovedToScreen(int top, int width, int from, const ScreenPlace& fromScreen, int to,
                       const ScreenPlace& toScreen, bool movieFullScreen) {
    int newTop = top - fromScreen.top + toScreen.top;
    if (to == 0)
        newTop += MenuBarHeight;
    else if (!movieFullScreen && from == 0)
        newTop -= MenuBarHeight;
    return {CentredLeft(toScreen, width), newTop};
}

// Both edges count as inside, so x equal to width still passes.
bool Inside(int x, int y, int width, int height) {
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

}  // namespace console
