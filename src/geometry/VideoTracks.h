#pragma once
// The kinds of the movie's tracks that the geometry windows ask about.

#include <cstdint>

#include "platform/mov/Model.h"

namespace geometry {

bool IsVideoTrack(const mov::Track& track);
// The first video track from 1, yielding after each track passed over; 0 when there is none.
int32_t FirstVideoTrack(const mov::Movie& movie);
// Whether a track is a text track, yielding after each track.
bool HasTextTrack(const mov::Movie& movie);

}  // namespace geometry
