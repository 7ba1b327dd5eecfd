#pragma once
// The screens: the first is the one with the menu bar (the primary screen).

#include <QRect>

namespace fw {

struct ScreenArea {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // Without the desktop's panels and docks.
    int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
};

int ScreenCount();
// An empty area outside 0 to ScreenCount() - 1.
ScreenArea Screen(int index);

// The rectangle moved the least so that it lies inside the area; one larger than the area keeps
// its top-left corner inside it.
QRect MovedInside(const QRect& rect, const QRect& area);

}  // namespace fw
