#pragma once
// Clip masks as the geometry windows see them: the box of a mask's visible pixels, a mask
// stretched to a new size, and the track size that gives a cropped picture a typed size.

#include <cstdint>
#include <optional>

#include "geometry/RatioMath.h"
#include "platform/mov/ClipMask.h"

namespace geometry {

// A box of pixels: columns left up to right and rows top up to bottom, the far edges excluded.
struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const Box&) const = default;
};

// The smallest box that holds every visible pixel; nothing when no pixel is visible.
std::optional<Box> VisibleBox(const mov::Bitmap& mask);

// The mask drawn stretched onto a new size (each new pixel takes the old pixel under its centre).
mov::Bitmap StretchMask(const mov::Bitmap& mask, int32_t width, int32_t height);

// The track size that gives the visible part of a cropped track the typed size: each side
// Round(present / visible × typed). Nothing when a side comes out of the range a track takes.
std::optional<Size> ScaledTrackSize(double presentWidth, double presentHeight, Size visible, Size typed);

}  // namespace geometry
