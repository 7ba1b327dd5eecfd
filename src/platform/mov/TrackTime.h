#pragma once
// Time values of tracks and movies as the media library presents them: track time is counted
// in the movie's time scale from the start of the movie; the offset is the blank space
// (leading empty edits) before the track's first media.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

size_t trackCount(const Movie& movie);
// Tracks by 1-based index, as the framework numbers them; nullptr outside 1..trackCount.
Track* trackAt(Movie& movie, size_t index);
const Track* trackAt(const Movie& movie, size_t index);
Track* trackWithId(Movie& movie, uint32_t trackId);

uint32_t trackId(const Track& track);
FourCC mediaType(const Track& track);
bool trackEnabled(const Track& track);
void setTrackEnabled(Track& track, bool enabled);

uint32_t movieTimeScale(const Movie& movie);
uint64_t movieTimeDuration(const Movie& movie);  // movie units
double movieDurationSeconds(const Movie& movie);

// The track's own time values: its end in movie units (offset included) and the scale of
// track time, which is the movie's.
uint64_t trackTimeDuration(const Track& track);
uint32_t trackTimeScale(const Movie& movie);
// The track's end in seconds from the start of the movie, its offset included.
double trackDurationSeconds(const Movie& movie, const Track& track);

// The media's length in movie units, rounded up so that it covers the last sample.
uint64_t mediaDurationInMovieTime(const Movie& movie, const Track& track);

// The edits that play: the stored list, or for a track without one the whole media from 0.
std::vector<Edit> effectiveEdits(const Movie& movie, const Track& track);

// The sum of the leading empty edits, in movie units.
uint64_t trackOffset(const Movie& movie, const Track& track);
// Replaces the leading empty edits by one of `offset` units (none for 0). The track's end
// moves by the difference; the movie's duration follows. A negative offset is invalidTime.
Status setTrackOffset(Movie& movie, Track& track, int64_t offset);

// Stores `edits` as the track's edit list and brings the track's and the movie's duration
// up to date.
void replaceEdits(Movie& movie, Track& track, std::vector<Edit> edits);
// Sets every track's duration to the length of its edits, and the movie's to the longest:
// writers store headers that disagree with the edits, and every caller needs one answer.
void takeLengthsFromEdits(Movie& movie);
// The movie's duration: the end of its longest track.
void updateMovieDuration(Movie& movie);

}  // namespace mov
