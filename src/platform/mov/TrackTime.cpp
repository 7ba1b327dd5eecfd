/*
 * Answers questions about track and movie time and keeps three things in step: a track's edits,
 * its header duration and the movie's duration. Edit changes go through replaceEdits, which sums
 * the edits into the track header before updateMovieDuration takes the longest track. Readers of
 * the edits use effectiveEdits, so a track without a stored list behaves as if it had one edit
 * over its whole media.
 */
#include "platform/mov/TrackTime.h"

#include <algorithm>

#include "platform/mov/TimeMath.h"

namespace mov {

size_t trackCount(const Movie& movie) {
    return movie.tracks.size();
}

// The test for index >= 1 comes first, since index - 1 would wrap around for 0.
Track* trackAt(Movie& movie, size_t index) {
    return index >= 1 && index <= movie.tracks.size() ? &movie.tracks[index - 1] : nullptr;
}

const Track* trackAt(const Movie& movie, size_t index) {
    return index >= 1 && index <= movie.tracks.size() ? &movie.tracks[index - 1] : nullptr;
}

// Returns the first match if IDs are repeated, and nullptr if there is none.
Track* trackWithId(Movie& movie, uint32_t id) {
    for (Track& t : movie.tracks)
        if (t.header.trackId == id)
            return &t;
    return nullptr;
}

uint32_t trackId(const Track& track) {
    return track.header.trackId;
}
FourCC mediaType(const Track& track) {
    return track.media.type();
}
bool trackEnabled(const Track& track) {
    return (track.header.flags & TrackHeader::Enabled) != 0;
}

void setTrackEnabled(Track& track, bool enabled) {
    if (enabled)
        track.header.flags |= TrackHeader::Enabled;
    else
        track.header.flags &= ~uint32_t(TrackHeader::Enabled);
}

uint32_t movieTimeScale(const Movie& movie) {
    return movie.header.timeScale;
}
uint64_t movieTimeDuration(const Movie& movie) {
    return movie.header.duration;
}

// A time scale of 0 gives 0 seconds instead of a division by zero.
double movieDurationSeconds(const Movie& movie) {
    return movie.header.timeScale ? double(movie.header.duration) / movie.header.timeScale : 0.0;
}

uint64_t trackTimeDuration(const Track& track) {
    return track.header.duration;
}
uint32_t trackTimeScale(const Movie& movie) {
    return movie.header.timeScale;
}

double trackDurationSeconds(const Movie& movie, const Track& track) {
    return movie.header.timeScale ? double(track.header.duration) / movie.header.timeScale : 0.0;
}

uint64_t mediaDurationInMovieTime(const Movie& movie, const Track& track) {
    if (track.media.timeScale == 0)
        return 0;
    if (track.media.timeScale == movie.header.timeScale)
        return track.media.duration;
    // A media length of 1001 at scale 30000 is 20.02 units at movie scale 600, and becomes 21.
    return mulDivCeil(track.media.duration, movie.header.timeScale, track.media.timeScale);
}

std::vector<Edit> effectiveEdits(const Movie& movie, const Track& track) {
    if (track.hasEditList)
        return track.edits;
    const uint64_t length = mediaDurationInMovieTime(movie, track);
    if (length == 0)
        return {};
    return {Edit{length, 0, 0x10000}};
}

// Stops at the first edit that is not empty, so gaps later in the track do not count.
uint64_t trackOffset(const Movie& movie, const Track& track) {
    uint64_t offset = 0;
    for (const Edit& e : effectiveEdits(movie, track)) {
        if (!e.empty())
            break;
        offset += e.duration;
    }
    return offset;
}

Status setTrackOffset(Movie& movie, Track& track, int64_t offset) {
    if (offset < 0)
        return Status::error(invalidTime, "A track offset cannot be negative.");
    // Works on a copy. A track without a list gets its implied edit stored explicitly, even for an
    // offset of 0. With edits of 300 empty and 1200 media units, an offset of 100 gives 100 and
    // 1200, and the track's end moves from 1500 to 1300.
    std::vector<Edit> edits = effectiveEdits(movie, track);
    size_t leading = 0;
    while (leading < edits.size() && edits[leading].empty())
        ++leading;
    edits.erase(edits.begin(), edits.begin() + ptrdiff_t(leading));
    if (offset > 0)
        edits.insert(edits.begin(), Edit{uint64_t(offset), -1, 0x10000});
    replaceEdits(movie, track, std::move(edits));
    return Status::success();
}

// The track must belong to the movie, or the new length is missed when the movie's duration is
// taken.
void replaceEdits(Movie& movie, Track& track, std::vector<Edit> edits) {
    uint64_t total = 0;
    for (const Edit& e : edits)
        total += e.duration;
    track.edits = std::move(edits);
    track.hasEditList = true;
    track.header.duration = total;
    updateMovieDuration(movie);
}

void takeLengthsFromEdits(Movie& movie) {
    for (Track& t : movie.tracks) {
        uint64_t total = 0;
        for (const Edit& e : effectiveEdits(movie, t))
            total += e.duration;
        t.header.duration = total;
    }
    updateMovieDuration(movie);
}

// Relies on the header durations being current. Disabled tracks count too, and a movie without
// tracks gets 0.
void updateMovieDuration(Movie& movie) {
    uint64_t longest = 0;
    for (const Track& t : movie.tracks)
        longest = std::max(longest, t.header.duration);
    movie.header.duration = longest;
}

}  // namespace mov
