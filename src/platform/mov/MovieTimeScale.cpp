#include "platform/mov/MovieTimeScale.h"

#include <algorithm>
#include <limits>

#include "platform/mov/TimeMath.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

uint32_t rescale32(uint32_t value, uint32_t from, uint32_t to) {
    return uint32_t(std::min<uint64_t>(rescaleTime(value, from, to), std::numeric_limits<uint32_t>::max()));
}

}  // namespace

void setMovieTimeScale(Movie& movie, uint32_t timeScale) {
    const uint32_t from = movie.header.timeScale;
    if (timeScale == 0 || from == 0 || timeScale == from)
        return;
    MovieHeader& h = movie.header;
    for (uint32_t* time : {&h.previewTime, &h.previewDuration, &h.posterTime, &h.selectionTime,
                           &h.selectionDuration, &h.currentTime})
        *time = rescale32(*time, from, timeScale);
    h.timeScale = timeScale;
    for (Track& track : movie.tracks) {
        if (!track.hasEditList) {
            // The whole media plays: its length in the new units.
            track.header.duration = mediaDurationInMovieTime(movie, track);
            continue;
        }
        uint64_t total = 0;
        for (Edit& edit : track.edits) {
            edit.duration = rescaleTime(edit.duration, from, timeScale);
            total += edit.duration;
        }
        track.header.duration = total;
    }
    // Rounded edit by edit, a track may have grown a unit: the movie is as long as its longest.
    updateMovieDuration(movie);
}

}  // namespace mov
