#pragma once
// The crop preview's rules: where the player sits for the movie's picture, the slider's value
// for a position, the time of a snapshot, and the painting of what a crop cuts off.

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>

#include "geometry/MaskMath.h"

namespace geometry {

// The colour of the cut-off area and of the line around the kept box.
inline constexpr QRgb CutOffColour = 0xFF430000;

// The preview player inside a panel `side` pixels wide at (panelLeft, panelTop): the picture
// scaled to fit side x side, centred across and resting on the panel's row `side`, with the
// controller's 16 pixels below it. Nothing for a picture without area.
std::optional<QRect> PreviewPlayerPlace(int32_t pictureWidth, int32_t pictureHeight, int panelLeft,
                                        int panelTop, int side = 320);

// The slider's value, 0 to 100, for a player position in a movie of that duration; 0 for a
// movie without duration.
int PreviewSliderValue(double positionSeconds, double durationSeconds);

// A snapshot at the movie's start is taken at 0.04 s, where the first frame shows.
double SnapshotTime(double seconds);

// Paints every pixel outside the kept box in the cut-off colour and draws a one-pixel line
// around the box, just outside it. `rowDone` runs after every row, so that a long paint can
// let other work run; it is never called per pixel.
void PaintCutOff(QImage& picture, Box kept, const std::function<void()>& rowDone = {});

}  // namespace geometry
