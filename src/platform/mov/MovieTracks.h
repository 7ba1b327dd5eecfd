#pragma once
// Adding and removing whole tracks, and appending one movie (or a time range of it) to another.

#include <cstddef>
#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// A new track in `dst` with the source's media type and every setting of the source (header
// fields, clip, matte, aperture, user data, media time scale, handlers, media information
// header, language, kept atoms) but no samples, no edits and no track references. Its ID is
// the movie's next track ID. `newIndex` is its 1-based index.
Status addEmptyTrackToMovie(const Track& src, Movie& dst, size_t& newIndex);

// Removes track `index` (1-based) and the references other tracks make to it.
Status deleteTrack(Movie& movie, size_t index);

// Appends [startSeconds, startSeconds+durationSeconds) of `src` at the end of `dst`
// (a negative duration means to the end of `src`). Each source track goes into the first
// destination track of its media type not yet used by this call (a sound track also needs the
// same time scale), which is first padded with empty time up to the end of the movie; its
// samples' times are converted to that track's time scale where the two differ. A source
// track without such a partner gets a new track whose offset is the old end of the movie,
// with the source track's settings and its references to the tracks that received the ones
// it referred to. A `dst` without tracks first takes the source movie's own settings; the
// whole of `src` inserted into it makes it a copy of `src`, edits and all. Samples are shared
// by reference.
Status insertMovie(Movie& dst, const Movie& src, double startSeconds = 0, double durationSeconds = -1);

}  // namespace mov
