#pragma once
// The crop itself: one clip mask that keeps the box the four amounts leave, given to every
// video track of the movie under edit.

#include <cstdint>

#include "geometry/CropMath.h"
#include "platform/mov/Model.h"

namespace geometry {

// Masks every video track of the movie with the box the amounts keep on a width x height
// picture (the movie's base size; a track of another size gets the mask stretched to its
// own). On success the movie counts as changed, the size of the kept box becomes the recorded
// base size (the movie's own base size stays: the cut-off part shows blank) and the movie window
// takes its normal size. When a track does not take the mask, every track gets
// back the clip it had, a message names the failure and the answer is false.
bool CreateCrop(mov::Movie& movie, int32_t width, int32_t height, const CropAmounts& amounts);

}  // namespace geometry
