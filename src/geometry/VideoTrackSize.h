#pragma once
// The size of the movie's video track, as the "Change Ratio" window changes it: the crop the
// track carries, measured once when the window opens, and the resizing that keeps that crop in
// step by scaling the track and its clip mask together.

#include <cstdint>
#include <optional>

#include "geometry/MaskMath.h"
#include "geometry/RatioMath.h"
#include "platform/mov/Model.h"

namespace geometry {

struct CropMeasure {
    int32_t track = 0;                // the first video track, from 1; 0 when there is none
    std::optional<mov::Bitmap> mask;  // its clip mask, when it has one
    // The visible part: the mask's box, or the movie's whole present picture without a mask;
    // nothing when the mask hides every pixel.
    std::optional<Box> visible;
};
CropMeasure MeasureCrop(mov::Movie& movie);

// The track size that gives the visible picture the typed size (the typed size itself without a
// mask); nothing when the typed or the scaled size is one a track cannot take, or nothing is
// visible.
std::optional<Size> TrackSizeFor(const mov::Movie& movie, const CropMeasure& measure, Size typed);

enum class ResizeOutcome { Done, Refused, Failed };
// Gives the video track the size for `typed` and redraws its mask at that size; resizes the
// movie window on success. Refused (nothing changed) for a size TrackSizeFor refuses or a
// movie without a video track. When the track does not take the size, its previous size and
// clip come back and the failure is reported: Failed.
ResizeOutcome SizeChange(mov::Movie& movie, const CropMeasure& measure, Size typed);

}  // namespace geometry
