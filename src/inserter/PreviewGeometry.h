#pragma once
// The geometry of the inserter's windows: the preview player fitted to the movie's shape, the
// preview slider's start, and where the inserter and its progress window are placed.

#include <QRect>
#include <cstdint>

namespace inserter {

// The preview player inside the 320-pixel preview area whose top-left corner is
// (areaLeft, areaTop), for a movie of base size width x height; its lower edge stays 336
// below the area's top (16 pixels for a controller). A movie of no area gets the whole area.
QRect PreviewPlayerRect(int areaLeft, int areaTop, int32_t width, int32_t height);

// The slider's percentage for a player at `position` of a movie of `duration` seconds; 0 for
// a movie of no duration.
int PreviewSliderValue(double position, double duration);

// The inserter on the main screen: centred across, and vertically half of the available height
// less the window's, with the title bar counted, below the menu bar.
QPoint InserterPlace(int availableWidth, int availableHeight, int windowWidth, int windowHeight,
                     int titleBarHeight, int menuBarHeight);
// The progress window: a third down the available height, centred across.
QPoint ProgressPlace(int availableWidth, int availableHeight, int windowWidth);

}  // namespace inserter
