#include "platform/mov/MovieTracks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/mov/EditList.h"
#include "platform/mov/TrackTime.h"

namespace mov {

Status addEmptyTrackToMovie(const Track& src, Movie& dst, size_t& newIndex) {
    Track t;
    t.header = src.header;
    t.header.trackId = std::max<uint32_t>(dst.header.nextTrackId, 1);
    for (const Track& other : dst.tracks)
        t.header.trackId = std::max(t.header.trackId, other.header.trackId + 1);
    t.header.duration = 0;
    t.hasEditList = true;
    t.media.timeScale = src.media.timeScale;
    t.media.language = src.media.language;
    t.media.quality = src.media.quality;
    t.media.handler = src.media.handler;
    t.media.infoHeader = src.media.infoHeader;
    t.media.dataHandler = src.media.dataHandler;
    t.media.samples.compositionVersion = src.media.samples.compositionVersion;
    dst.header.nextTrackId = t.header.trackId + 1;
    dst.tracks.push_back(std::move(t));
    newIndex = dst.tracks.size();
    return Status::success();
}

Status deleteTrack(Movie& movie, size_t index) {
    const Track* track = trackAt(movie, index);
    if (!track)
        return Status::error(invalidTrack, "There is no track " + std::to_string(index) + ".");
    const uint32_t id = track->header.trackId;
    movie.tracks.erase(movie.tracks.begin() + ptrdiff_t(index - 1));
    for (Track& t : movie.tracks) {
        for (TrackReference& r : t.references)
            std::erase(r.trackIds, id);
        std::erase_if(t.references, [](const TrackReference& r) { return r.trackIds.empty(); });
    }
    updateMovieDuration(movie);
    return Status::success();
}

Status insertMovie(Movie& dst, const Movie& srcIn, double startSeconds, double durationSeconds) {
    const Movie src = srcIn;  // `dst` may be the same movie
    const double scale = src.header.timeScale;
    const int64_t start = std::llround(startSeconds * scale);
    const int64_t end = durationSeconds < 0 ? int64_t(src.header.duration)
                                            : std::llround((startSeconds + durationSeconds) * scale);
    if (start < 0 || start >= end || uint64_t(end) > src.header.duration)
        return Status::error(invalidTime, "The time range lies outside the movie.");

    Movie result = dst;  // built aside so that a failure leaves `dst` as it was
    const uint64_t movieEnd = result.header.duration;
    std::vector<bool> used(result.tracks.size(), false);
    for (const Track& s : src.tracks) {
        const uint64_t trackEnd = s.header.duration;
        if (uint64_t(start) >= trackEnd)
            continue;  // the track has nothing in the range
        const int64_t length = std::min<int64_t>(end, int64_t(trackEnd)) - start;

        size_t target = 0;
        for (size_t i = 0; i < result.tracks.size() && !target; ++i)
            if (!used[i] && result.tracks[i].media.type() == s.media.type() &&
                result.tracks[i].media.timeScale == s.media.timeScale)
                target = i + 1;
        if (!target) {
            if (Status st = addEmptyTrackToMovie(s, result, target); !st)
                return st;
            used.push_back(false);
        }
        used[target - 1] = true;
        Track& t = result.tracks[target - 1];
        const uint64_t tEnd = t.header.duration;
        if (tEnd < movieEnd) {
            // Pad with empty time so that the segment starts at the movie's end.
            std::vector<Edit> edits = effectiveEdits(result, t);
            edits.push_back(Edit{movieEnd - tEnd, -1, 0x10000});
            t.edits = std::move(edits);
            t.hasEditList = true;
            t.header.duration = movieEnd;
        }
        if (Status st = insertTrackSegment(src, s, start, length, result, t, int64_t(movieEnd)); !st)
            return st;
    }
    dst = std::move(result);
    return Status::success();
}

}  // namespace mov
