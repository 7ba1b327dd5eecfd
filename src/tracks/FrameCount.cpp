/*
 * Turns the edits of the first video track into ranges of sample positions, then counts through
 * these ranges in slices. The constructor does all the reading of the movie; advance afterwards
 * needs only the ranges and its own place in them.
 */
#include "tracks/FrameCount.h"

#include <algorithm>

#include "platform/mov/EditMap.h"
#include "platform/mov/TrackTime.h"

namespace tracks {
namespace {

// The positions of the samples that show during [mediaStart, mediaEnd): the one already showing
// at its start and every one that starts before its end.
std::optional<std::pair<size_t, size_t>> ShownBetween(const mov::PresentationIndex& index, int64_t mediaStart,
                                                      int64_t mediaEnd) {
    // When no sample shows at the start, counting begins with the next one that starts later.
    std::optional<size_t> first = index.shownAt(mediaStart);
    if (!first)
        first = index.firstAfter(mediaStart);
    if (!first)
        return std::nullopt;
    // Subtracting 1 makes the end exclusive: with mediaEnd 100 a sample starting at 99 counts and
    // one starting at 100 does not.
    const std::optional<size_t> after = index.firstAfter(mediaEnd - 1);
    const size_t end = after ? *after : index.size();
    if (end <= *first)
        return std::nullopt;
    return std::pair{*first, end};
}

}  // namespace

FrameCount::FrameCount(const mov::Movie& movie) {
    const auto video = std::ranges::find_if(
        movie.tracks, [](const mov::Track& t) { return mov::mediaType(t) == mov::fourcc("vide"); });
    if (video == movie.tracks.end())
        return;
    const mov::PresentationIndex index(video->media.samples);
    const mov::EditMap map(*video, mov::movieTimeScale(movie));
    for (size_t i = 0; i < map.segments().size(); ++i) {
        const mov::EditSegment& segment = map.segments()[i];
        // Empty edits show no samples, so they add no range.
        if (segment.empty() || segment.movieDuration <= 0)
            continue;
        if (const auto shown = ShownBetween(index, segment.mediaTime, map.mediaEndOf(i)))
            ranges_.push_back({shown->first, shown->second});
    }
    if (!ranges_.empty())
        position_ = ranges_.front().first;
}

bool FrameCount::advance(int64_t budget) {
    while (budget > 0 && !finished()) {
        const Range& range = ranges_[next_];
        // With ranges [0, 3) and [5, 9) a budget of 5 takes 3 and then 2, leaving position_ at 7.
        // Stored ranges are never empty, so each pass makes progress.
        const size_t step = std::min(range.end - position_, size_t(budget));
        position_ += step;
        count_ += int64_t(step);
        budget -= int64_t(step);
        if (position_ == range.end && ++next_ < ranges_.size())
            position_ = ranges_[next_].first;
    }
    return !finished();
}

}  // namespace tracks
