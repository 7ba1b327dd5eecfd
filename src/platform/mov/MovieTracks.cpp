#include "platform/mov/MovieTracks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/mov/EditList.h"
#include "platform/mov/TrackTime.h"

namespace mov {

Status addEmptyTrackToMovie(const Track& src, Movie& dst, size_t& newIndex) {
    // Every setting of the source travels (geometry, clip, matte, aperture, layer, volume, the
    // enabled flag, language, handlers, user data and the atoms kept unread); only its samples,
    // edits and references to other tracks of its movie do not.
    Track t = src;
    t.header.trackId = std::max<uint32_t>(dst.header.nextTrackId, 1);
    for (const Track& other : dst.tracks)
        t.header.trackId = std::max(t.header.trackId, other.header.trackId + 1);
    t.header.duration = 0;
    t.edits.clear();
    t.hasEditList = true;
    t.references.clear();
    Media& media = t.media;
    media.duration = 0;
    media.dataReferences.clear();
    media.samples = SampleTable{};
    media.samples.compositionVersion = src.media.samples.compositionVersion;
    media.sampleTableMissing = false;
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

namespace {

// A movie without tracks that receives a part of another takes the source's own settings (time
// scale, matrix, rate, volume, clip, user data and the atoms kept unread). Its poster, preview,
// selection and current times, which count from the source's start, start at 0.
void takeMovieSettings(const Movie& src, Movie& dst) {
    Movie settings = src;
    settings.tracks.clear();
    settings.path = dst.path;
    settings.fileType = dst.fileType;
    MovieHeader& h = settings.header;
    h.duration = 0;
    h.previewTime = h.previewDuration = h.posterTime = 0;
    h.selectionTime = h.selectionDuration = h.currentTime = 0;
    h.nextTrackId = std::max<uint32_t>(dst.header.nextTrackId, 1);
    dst = std::move(settings);
}

// The destination track that receives a source track: the first of its media type not yet
// used by this insert. Sound also needs the same time scale, which is its sample rate; other
// media are converted to the track's time scale.
size_t partnerOf(const Movie& movie, const Track& s, const std::vector<bool>& used) {
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const Media& m = movie.tracks[i].media;
        if (!used[i] && m.type() == s.media.type() &&
            (m.type() != fourcc("soun") || m.timeScale == s.media.timeScale))
            return i + 1;
    }
    return 0;
}

}  // namespace

Status insertMovie(Movie& dst, const Movie& srcIn, double startSeconds, double durationSeconds) {
    Movie src = srcIn;  // `dst` may be the same movie
    const double scale = src.header.timeScale;
    const int64_t start = std::llround(startSeconds * scale);
    const int64_t end = durationSeconds < 0 ? int64_t(src.header.duration)
                                            : std::llround((startSeconds + durationSeconds) * scale);
    if (start < 0 || start >= end || uint64_t(end) > src.header.duration)
        return Status::error(invalidTime, "The time range lies outside the movie.");

    if (dst.tracks.empty() && start == 0 && uint64_t(end) == src.header.duration) {
        // The whole movie into one without tracks: its copy, every setting and edit as it is.
        src.path = dst.path;
        dst = std::move(src);
        return Status::success();
    }

    Movie result = dst;  // built aside so that a failure leaves `dst` as it was
    if (result.tracks.empty())
        takeMovieSettings(src, result);
    const uint64_t movieEnd = result.header.duration;
    std::vector<bool> used(result.tracks.size(), false);
    std::map<uint32_t, uint32_t> idInResult;  // source track ID -> the track that received it
    std::vector<std::pair<const Track*, size_t>> added;  // new tracks and their sources
    for (const Track& s : src.tracks) {
        const uint64_t trackEnd = s.header.duration;
        if (uint64_t(start) >= trackEnd)
            continue;  // the track has nothing in the range
        const int64_t length = std::min<int64_t>(end, int64_t(trackEnd)) - start;

        size_t target = partnerOf(result, s, used);
        if (!target) {
            if (Status st = addEmptyTrackToMovie(s, result, target); !st)
                return st;
            used.push_back(false);
            added.emplace_back(&s, target);
        }
        used[target - 1] = true;
        Track& t = result.tracks[target - 1];
        idInResult[s.header.trackId] = t.header.trackId;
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
    // A new track refers to the tracks that received the ones its source referred to (the
    // video to its timecode, a chapter list to its text).
    for (const auto& [source, index] : added) {
        Track& t = result.tracks[index - 1];
        for (const TrackReference& r : source->references) {
            TrackReference mapped{r.type, {}};
            for (uint32_t id : r.trackIds)
                if (auto it = idInResult.find(id); it != idInResult.end())
                    mapped.trackIds.push_back(it->second);
            if (!mapped.trackIds.empty())
                t.references.push_back(std::move(mapped));
        }
    }
    dst = std::move(result);
    return Status::success();
}

}  // namespace mov
