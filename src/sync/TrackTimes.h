#pragma once
// Where the tracks of the movie under edit begin and end, in movie time-scale units counted
// from the start of the movie. Tracks are counted from 1; each function needs Globals.em and
// an existing track.

#include <cstdint>
#include <limits>

namespace tracksync {

// The media library keeps offsets and track ends as signed 32-bit numbers; the engine writes
// none beyond this.
constexpr int64_t MaxTrackTime = std::numeric_limits<int32_t>::max();

// The track count of Globals.em, 0 without a movie.
int32_t TrackCount();
bool TrackExists(int32_t track);
// The track's offset.
int64_t TrackStart(int32_t track);
// The track's end, its offset included.
int64_t TrackEnd(int32_t track);

}  // namespace tracksync
