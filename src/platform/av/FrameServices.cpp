#include "platform/av/FrameServices.h"

#include <cmath>

#include "platform/av/TrackPicture.h"
#include "platform/mov/EditMap.h"

namespace av {

namespace {

bool drawsPicture(const mov::Track& track) {
    return (track.header.flags & mov::TrackHeader::Enabled) && isVisual(track);
}

// The position of the last sample that started showing at or before the media time.
std::optional<size_t> lastAtOrBefore(const PresentationIndex& index, int64_t mediaTime) {
    auto after = index.firstAfter(mediaTime);
    size_t end = after ? *after : index.size();
    if (end == 0)
        return std::nullopt;
    return end - 1;
}

}  // namespace

FrameServices::FrameServices(const mov::Movie& movie, MoviePicture::Settings settings)
    : movie_(movie), picture_(settings) {}

int64_t FrameServices::secondsToMovieTime(double seconds) const {
    // A hair of tolerance so that a time given as frames / rate lands on its frame.
    return int64_t(std::floor(seconds * movie_.header.timeScale + 1e-6));
}

std::optional<QImage> FrameServices::pictureAt(double seconds, QSize size, bool highQuality) {
    const double movieTime = seconds * movie_.header.timeScale;
    if (!(movieTime >= 0) || movieTime >= double(movie_.header.duration))
        return std::nullopt;
    return picture_.render(movie_, movieTime, size, highQuality);
}

std::optional<QImage> FrameServices::pictureAtTime(int64_t movieTime, QSize size, bool highQuality) {
    if (movieTime < 0 || uint64_t(movieTime) >= movie_.header.duration)
        return std::nullopt;
    return picture_.render(movie_, movieTime, size, highQuality);
}

std::optional<int64_t> FrameServices::nextIn(const mov::Track& track, int64_t movieTime) {
    const PresentationIndex* index = picture_.indexOf(track);
    if (!index)
        return std::nullopt;
    const mov::EditMap map(track, movie_.header.timeScale);
    const auto& segments = map.segments();
    for (size_t i = 0; i < segments.size(); ++i) {
        const mov::EditSegment& s = segments[i];
        if (s.movieDuration <= 0 || s.movieEnd() <= movieTime)
            continue;
        if (s.movieStart > movieTime)
            return s.movieStart;
        if (s.empty())
            continue;
        if (auto next = index->firstAfter(map.mediaTimeIn(i, movieTime))) {
            const int64_t at = map.movieTimeIn(i, (*index)[*next].time);
            if (at < s.movieEnd())
                return at;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> FrameServices::previousIn(const mov::Track& track, int64_t movieTime) {
    const PresentationIndex* index = picture_.indexOf(track);
    if (!index)
        return std::nullopt;
    const mov::EditMap map(track, movie_.header.timeScale);
    const auto& segments = map.segments();
    for (size_t i = segments.size(); i-- > 0;) {
        const mov::EditSegment& s = segments[i];
        if (s.movieDuration <= 0 || s.movieStart >= movieTime)
            continue;
        if (!s.empty()) {
            const int64_t last = std::min(movieTime, s.movieEnd()) - 1;
            if (auto shown = lastAtOrBefore(*index, map.mediaTimeIn(i, last)))
                return std::max(s.movieStart, map.movieTimeIn(i, (*index)[*shown].time));
        }
        return s.movieStart;
    }
    return std::nullopt;
}

std::optional<int64_t> FrameServices::nextInterestingTime(int64_t movieTime) {
    std::optional<int64_t> best;
    for (const mov::Track& track : movie_.tracks) {
        if (!drawsPicture(track))
            continue;
        auto t = nextIn(track, movieTime);
        if (t && (!best || *t < *best))
            best = t;
    }
    if (best && uint64_t(*best) >= movie_.header.duration)
        return std::nullopt;
    return best;
}

std::optional<int64_t> FrameServices::previousInterestingTime(int64_t movieTime) {
    std::optional<int64_t> best;
    for (const mov::Track& track : movie_.tracks) {
        if (!drawsPicture(track))
            continue;
        auto t = previousIn(track, movieTime);
        if (t && (!best || *t > *best))
            best = t;
    }
    return best;
}

}  // namespace av
