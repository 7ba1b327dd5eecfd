/*
 * Decides whether the movie under edit has unsaved changes, from a stored snapshot and an edit
 * flag. Saving the snapshot reads the movie's values into shared globals, and the later check
 * reads them again the same way and compares. Both stop with an exception when no movie is open.
 */
#include "state/ChangeSnapshot.h"

#include "state/Globals.h"
#include "platform/fw/Application.h"
#include "platform/fw/Exceptions.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace Globals {
namespace {

const mov::Movie& Movie() {
    if (!em)
        throw fw::NilObjectException("no movie under edit");
    return *em;
}

// Limits a 64-bit time to the snapshot's 32-bit fields: 3,000,000,000 becomes 2,147,483,647. The
// check clamps its fresh values too, so a long but unchanged track still compares equal.
int32_t Clamped(uint64_t value) {
    return value > uint64_t(INT32_MAX) ? INT32_MAX : int32_t(value);
}

}  // namespace

void Changes_SaveOriginalValues() {
    const mov::Movie& movie = Movie();
    Changes_MovieTimeScale = int32_t(mov::movieTimeScale(movie));
    Changes_MovieDuration = mov::movieDurationSeconds(movie);
    Changes_MovieTrackCount = int32_t(mov::trackCount(movie));
    const mov::PixelSize size = mov::baseMovieSize(movie);
    Changes_MovieBaseHeight = size.height;
    Changes_MovieBaseWidth = size.width;
    // One element more than there are tracks, since tracks count from 1: three tracks need indexes
    // 0 to 3.
    Changes_TrackOffset.assign(size_t(Changes_MovieTrackCount) + 1, 0);
    Changes_TrackTimeDuration.assign(size_t(Changes_MovieTrackCount) + 1, 0);
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        const mov::Track& track = *mov::trackAt(movie, i);
        Changes_TrackOffset[i] = Clamped(mov::trackOffset(movie, track));
        Changes_TrackTimeDuration[i] = Clamped(mov::trackTimeDuration(track));
        fw::YieldToOtherThreads();
    }
    // Cleared last, so an exception while reading the movie leaves an earlier edit mark standing.
    Changes_Edited = false;
}

void Changes_MarkEdited() {
    Changes_Edited = true;
}

bool Changes_Made() {
    const mov::Movie& movie = Movie();
    // The flag settles the answer without walking the tracks.
    if (Changes_Edited)
        return true;
    const mov::PixelSize size = mov::baseMovieSize(movie);
    // Exact comparison of the durations works because both come from the same calculation on the
    // movie.
    if (Changes_MovieTimeScale != int32_t(mov::movieTimeScale(movie)) ||
        Changes_MovieDuration != mov::movieDurationSeconds(movie) ||
        Changes_MovieTrackCount != int32_t(mov::trackCount(movie)) ||
        Changes_MovieBaseHeight != size.height || Changes_MovieBaseWidth != size.width)
        return true;
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        // A track the snapshot does not hold counts as a change.
        if (i >= Changes_TrackOffset.size() || i >= Changes_TrackTimeDuration.size())
            return true;
        const mov::Track& track = *mov::trackAt(movie, i);
        if (Changes_TrackOffset[i] != Clamped(mov::trackOffset(movie, track)) ||
            Changes_TrackTimeDuration[i] != Clamped(mov::trackTimeDuration(track)))
            return true;
        fw::YieldToOtherThreads();
    }
    return false;
}

}  // namespace Globals
