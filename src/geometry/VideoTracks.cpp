/*
 * Finds tracks by kind, which is worked out from each track's media type on every call and not
 * cached. Track numbers run from 1, so 0 is free to mean that none was found.
 */
#include "geometry/VideoTracks.h"

#include "platform/fw/Application.h"
#include "platform/mov/TrackTime.h"
#include "state/TrackKinds.h"

namespace geometry {
namespace {

app::TrackKind KindOf(const mov::Track& track) {
    return app::KindOfMediaType(mov::fourccText(mov::mediaType(track)));
}

}  // namespace

bool IsVideoTrack(const mov::Track& track) {
    return KindOf(track) == app::TrackKind::Video;
}

int32_t FirstVideoTrack(const mov::Movie& movie) {
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        if (IsVideoTrack(*mov::trackAt(movie, i)))
            return int32_t(i);
        // The loop condition asks for the track count again after each yield, so the bound follows
        // the movie's current number of tracks.
        fw::YieldToOtherThreads();
    }
    return 0;
}

bool HasTextTrack(const mov::Movie& movie) {
    for (size_t i = 1; i <= mov::trackCount(movie); ++i) {
        if (KindOf(*mov::trackAt(movie, i)) == app::TrackKind::Text)
            return true;
        fw::YieldToOtherThreads();
    }
    return false;
}

}  // namespace geometry
