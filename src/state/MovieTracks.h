#pragma once
// Track functions of the movie state: adding a track by reference to another movie's media,
// deleting a track, and the clean-up that every opened movie gets.

#include <cstdint>

#include "platform/kits/QuickTime.h"
#include "platform/mov/Model.h"

namespace Globals {

// A new track in `destination` that plays [sourceStart, sourceStart+sourceDuration) of the
// source track's media by reference, from destinationStart. False after a failure, reported
// to the user; the movie is then as it was.
bool AddTrack(const kits::QTTrack& source, kits::QTMovie destination, int64_t sourceStart,
              int64_t sourceDuration, int64_t destinationStart);

// Deletes track `index` (from 1); NilObjectException when there is none.
bool DeleteTrack(mov::Movie& movie, int32_t index);

// Drops the movie's aperture-mode dimensions; false when that fails.
bool RemoveMovieAperture(mov::Movie* movie);
// Raises every track's layer so that the lowest is 0 when one is negative, keeping the order.
bool RemoveNegativeLayerNumbers(mov::Movie& movie);

}  // namespace Globals
