#pragma once
// Adding and removing whole tracks, and appending one movie (or a time range of it) to another.

#include <cstddef>
#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// A new track in `dst` with the source's media type and settings (header fields, media time
// scale, handlers, media information header, language) but no samples and no edits. Its ID
// is the movie's next track ID. `newIndex` is its 1-based index.
Status addEmptyTrackToMovie(const Track& src, Movie& dst, size_t& newIndex);

// Removes track `index` (1-based) and the references other tracks make to it.
Status deleteTrack(Movie& movie, size_t index);

// Appends [startSeconds, startSeconds+durationSeconds) of `src` at the end of `dst`
// (a negative duration means to the end of `src`). Each source track goes into the first
// destination track of its media type and media time scale not yet used by this call, which
// is first padded with empty time up to the end of the movie; a source track without such a
// partner gets a new track whose offset is the old end of the movie. Samples are shared by
// reference.
Status insertMovie(Movie& dst, const Movie& src, double startSeconds = 0, double durationSeconds = -1);

}  // namespace mov
