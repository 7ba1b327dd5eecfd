#pragma once
// Segment functions: edits of a track's edit list in movie time (movie time-scale units).
//
// Every function checks its arguments first and changes nothing when it returns an error.
// Edits are split only strictly inside an edit. A split at movie time t of an edit {D, M, r}
// starting at T gives {t-T, M, r} and {D-(t-T), M + round((t-T)*r), r}, the media part
// converted to the media time scale. After each operation neighbouring empty edits are
// merged, and so are neighbouring edits that continue each other (same rate, the second
// starting where the first's media ends); trailing empty edits are dropped. The track's and the
// movie's durations follow.

#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// Makes [start, start+oldDuration) last newDuration: each edit inside keeps its media range
// and plays at rate r*old/new. New durations are distributed so that they add up to
// newDuration exactly; each rate is rounded to the nearest 1/65536 of the media span its edit
// must cover. Edits after the segment move by new-old.
Status scaleTrackSegment(Movie& movie, Track& track, int64_t start, int64_t oldDuration, int64_t newDuration);

// Inserts `duration` units of empty time at `start`, which must lie before the track's end.
Status insertEmptyTrackSegment(Movie& movie, Track& track, int64_t start, int64_t duration);

// Removes [start, start+duration); later edits move earlier.
Status deleteTrackSegment(Movie& movie, Track& track, int64_t start, int64_t duration);

// Copies the source track's edits over [srcStart, srcStart+srcDuration) (source movie time)
// into the destination track at dstStart (destination movie time, at most its end). The
// tracks must have the same media type. A different destination track gets the source's
// samples by reference (see MediaSharing.h). The source is not changed.
Status insertTrackSegment(const Movie& srcMovie, const Track& src, int64_t srcStart, int64_t srcDuration,
                          Movie& dstMovie, Track& dst, int64_t dstStart);

}  // namespace mov
