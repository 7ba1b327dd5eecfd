#pragma once
// Where the text box goes: its size by mode, the position presets, the check that keeps it in
// the visible picture, and the boxes of the text track built from the position.

#include <cstdint>

#include "inserter/InserterSettings.h"

namespace inserter {

struct Size {
    int32_t width = 0, height = 0;
    bool operator==(const Size&) const = default;
};
struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// The box of the mode at the font size; static text is as wide as its text plus 20.
Size BoxSize(Mode mode, int32_t fontSize, int32_t staticTextWidth);

// The nine presets of the pop-up, 0 "Top Left" to 8 "Bottom Right", in a picture of
// `picture` for a box of `box`. Nothing is checked here.
Point PresetPosition(int item, Size picture, Size box);

// One coordinate of the box's corner kept inside the visible picture (`visible` long) for a
// box `box` long: unless outside positions are allowed, below 0 gives 0 and beyond the last
// place that holds the whole box gives that place, or 0 when the box is larger than the picture.
int32_t CheckValidPos(int32_t value, int32_t visible, int32_t box, bool outsideAllowed);

// The text track's own box and the text box in it, for a box whose corner lies at `corner`
// of the track (negative: left of or above the movie's picture, which is then moved).
struct TrackBoxes {
    Size track;
    int32_t textLeft = 0, textTop = 0;
    Size text;
};
// `picture` is the movie's base size; the track reaches as far as the box does, so that a box
// larger than the picture shows whole (the movie grows with it). A mask gives the track its own
// size instead, and the text box ends at its edges.
TrackBoxes TextTrackBoxes(Point corner, Size box, Size picture, const Size* maskSize);

}  // namespace inserter
