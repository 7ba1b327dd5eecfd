#pragma once
// Clip masks as the geometry windows see them: a mask stretched to a new size, and the track
// size that gives a cropped picture a typed size.

#include <cstdint>
#include <optional>

#include "geometry/RatioMath.h"
#include "platform/mov/ClipMask.h"

namespace geometry {

// The crop's boxes are the engine's boxes of pixels (mov::visibleBox measures a mask's).
using Box = mov::PixelBox;

// The mask drawn stretched onto a new size (each new pixel takes the old pixel under its centre).
mov::Bitmap StretchMask(const mov::Bitmap& mask, int32_t width, int32_t height);

// The track size that gives the visible part of a cropped track the typed size: each side
// Round(present / visible × typed). Nothing when a side comes out of the range a track takes.
std::optional<Size> ScaledTrackSize(double presentWidth, double presentHeight, Size visible, Size typed);

}  // namespace geometry
