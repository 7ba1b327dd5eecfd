/*
 * Edits a track by working on a copy of its edit list. Each operation takes the effective edits,
 * checks the range, splits the list at the segment's two ends so that whole edits can be removed,
 * replaced or copied, and passes the result to commit, which tidies it and stores it. Since the
 * track is written only at the end, an early return leaves it as it was. Edit durations count in
 * the movie's time scale and media times in the media's, so the splitting and merging helpers need
 * both scales.
 */
#include "platform/mov/EditList.h"

#include <limits>
#include <vector>

#include "platform/mov/MediaSharing.h"
#include "platform/mov/TimeMath.h"
#include "platform/mov/TrackTime.h"

namespace mov {

namespace {

struct Scales {
    uint32_t movie, media;
};

Scales scalesOf(const Movie& movie, const Track& track) {
    return {movie.header.timeScale, track.media.timeScale};
}

uint64_t totalDuration(const std::vector<Edit>& edits) {
    uint64_t total = 0;
    for (const Edit& e : edits)
        total += e.duration;
    return total;
}

// Splits the edit that holds `time` strictly inside it; returns the index of the first edit
// that starts at or after `time`.
size_t splitAt(std::vector<Edit>& edits, uint64_t time, Scales s) {
    // Edits carry no start time; it is the running sum of the durations before them. With a movie
    // scale of 600 and a media scale of 30000, splitting {100, 0, 1.0} at 40 gives {40, 0, 1.0}
    // and {60, 2000, 1.0}, and the returned index is that of the second part.
    uint64_t begin = 0;
    for (size_t i = 0; i < edits.size(); ++i) {
        const uint64_t end = begin + edits[i].duration;
        if (time <= begin)
            return i;
        if (time < end) {
            const uint64_t head = time - begin;
            Edit tail = edits[i];
            tail.duration -= head;
            // An empty edit has no media position to advance; both halves stay empty.
            if (!tail.empty())
                tail.mediaTime += int64_t(mediaSpan(head, tail.rate, s.movie, s.media));
            edits[i].duration = head;
            edits.insert(edits.begin() + ptrdiff_t(i) + 1, tail);
            return i + 1;
        }
        begin = end;
    }
    return edits.size();
}

// Two empty edits join whatever their rates. An empty edit never joins one that plays media.
bool continues(const Edit& a, const Edit& b, Scales s) {
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    return a.rate == b.rate &&
           b.mediaTime == a.mediaTime + int64_t(mediaSpan(a.duration, a.rate, s.movie, s.media));
}

void normalize(std::vector<Edit>& edits, Scales s) {
    std::vector<Edit> out;
    for (const Edit& e : edits) {
        // The comparison is with the last merged edit, whose duration has already grown, so a long
        // run of continuing edits collapses into one.
        if (!out.empty() && continues(out.back(), e, s))
            out.back().duration += e.duration;
        else
            out.push_back(e);
    }
    while (!out.empty() && out.back().empty())
        out.pop_back();
    edits = std::move(out);
}

// The scales are read from the track as it is now, so a track whose media was replaced must be
// assigned before this call.
void commit(Movie& movie, Track& track, std::vector<Edit> edits) {
    normalize(edits, scalesOf(movie, track));
    replaceEdits(movie, track, std::move(edits));
}

Status checkRange(const std::vector<Edit>& edits, int64_t start, int64_t duration) {
    if (duration <= 0)
        return Status::error(invalidDuration, "The segment's duration must be greater than 0.");
    // The sign tests come first, so the casts to unsigned keep their values and the sum of the two
    // cannot wrap.
    if (start < 0 || uint64_t(start) + uint64_t(duration) > totalDuration(edits))
        return Status::error(invalidTime, "The segment lies outside the track.");
    return Status::success();
}

}  // namespace

Status scaleTrackSegment(Movie& movie, Track& track, int64_t start, int64_t oldDuration,
                         int64_t newDuration) {
    if (newDuration <= 0)
        return Status::error(invalidDuration, "The new duration must be greater than 0.");
    std::vector<Edit> edits = effectiveEdits(movie, track);
    if (Status st = checkRange(edits, start, oldDuration); !st)
        return st;
    const Scales s = scalesOf(movie, track);
    const size_t first = splitAt(edits, uint64_t(start), s);
    // The second split lies later than the first and inserts only behind it, so the index in first
    // stays valid.
    const size_t last = splitAt(edits, uint64_t(start + oldDuration), s);

    std::vector<Edit> scaled;
    uint64_t before = 0;  // old units of the segment before the current edit
    for (size_t i = first; i < last; ++i) {
        Edit e = edits[i];
        // Both ends of an edit are scaled from the segment's start and the length is their
        // difference, so rounding errors do not pile up. Three edits of 1 unit stretched from 3 to
        // 4 get the ends 1, 3 and 4, hence the lengths 1, 2 and 1.
        const uint64_t from = mulDivRound(before, uint64_t(newDuration), uint64_t(oldDuration));
        before += e.duration;
        const uint64_t to = mulDivRound(before, uint64_t(newDuration), uint64_t(oldDuration));
        const uint64_t length = to - from;
        if (length == 0)
            continue;  // squeezed below one unit: nothing of it is left to play
        if (!e.empty()) {
            // The rate is 16.16 fixed point and uses the rounded length, so the edit still covers
            // its media: 600 units at 0x10000 squeezed into 300 give 0x20000. A result of 0 or one
            // beyond int32_t cannot be stored.
            const uint64_t rate = mulDivRound(e.duration, uint64_t(uint32_t(e.rate)), length);
            if (rate == 0 || rate > uint64_t(std::numeric_limits<int32_t>::max()))
                return Status::error(invalidDuration, "The new duration gives a media rate out of range.");
            e.rate = int32_t(rate);
        }
        e.duration = length;
        scaled.push_back(e);
    }
    edits.erase(edits.begin() + ptrdiff_t(first), edits.begin() + ptrdiff_t(last));
    edits.insert(edits.begin() + ptrdiff_t(first), scaled.begin(), scaled.end());
    commit(movie, track, std::move(edits));
    return Status::success();
}

Status insertEmptyTrackSegment(Movie& movie, Track& track, int64_t start, int64_t duration) {
    std::vector<Edit> edits = effectiveEdits(movie, track);
    if (duration <= 0)
        return Status::error(invalidDuration, "The empty segment's duration must be greater than 0.");
    // Empty time at the very end would be dropped again by normalize, so the end itself is
    // refused.
    if (start < 0 || uint64_t(start) >= totalDuration(edits))
        return Status::error(invalidTime, "Empty time can only be inserted before the end of a track.");
    const size_t at = splitAt(edits, uint64_t(start), scalesOf(movie, track));
    edits.insert(edits.begin() + ptrdiff_t(at), Edit{uint64_t(duration), -1, 0x10000});
    commit(movie, track, std::move(edits));
    return Status::success();
}

Status deleteTrackSegment(Movie& movie, Track& track, int64_t start, int64_t duration) {
    std::vector<Edit> edits = effectiveEdits(movie, track);
    if (Status st = checkRange(edits, start, duration); !st)
        return st;
    const Scales s = scalesOf(movie, track);
    const size_t first = splitAt(edits, uint64_t(start), s);
    const size_t last = splitAt(edits, uint64_t(start + duration), s);
    // After both splits the segment is exactly the edits from first up to last. Deleting [20, 50)
    // from one edit of 100 units leaves edits of 20 and 50, which stay apart because their media
    // does not join.
    edits.erase(edits.begin() + ptrdiff_t(first), edits.begin() + ptrdiff_t(last));
    commit(movie, track, std::move(edits));
    return Status::success();
}

Status insertTrackSegment(const Movie& srcMovie, const Track& src, int64_t srcStart, int64_t srcDuration,
                          Movie& dstMovie, Track& dst, int64_t dstStart) {
    if (src.media.type() != dst.media.type())
        return Status::error(mediaTypesDontMatch,
                             "Only a track of the same media type can receive the segment.");
    std::vector<Edit> piece = effectiveEdits(srcMovie, src);
    if (Status st = checkRange(piece, srcStart, srcDuration); !st)
        return st;
    std::vector<Edit> edits = effectiveEdits(dstMovie, dst);
    // Unlike for empty time, the end itself is allowed here, which appends the segment.
    if (dstStart < 0 || uint64_t(dstStart) > totalDuration(edits))
        return Status::error(invalidTime, "The insertion point lies after the end of the track.");

    const Scales srcScales = scalesOf(srcMovie, src);
    const size_t first = splitAt(piece, uint64_t(srcStart), srcScales);
    const size_t last = splitAt(piece, uint64_t(srcStart + srcDuration), srcScales);
    piece = std::vector<Edit>(piece.begin() + ptrdiff_t(first), piece.begin() + ptrdiff_t(last));

    // A copy of the destination keeps `dst` unchanged when sharing the media fails.
    Track target = dst;
    SharedMedia shared;
    // Within one track the samples are already there, so only edits are copied. The piece and the
    // destination's edits are separate copies, so inserting a track into itself works.
    if (&src != &dst) {
        if (Status st = shareMedia(srcMovie, src, target, shared); !st)
            return st;
    }
    for (Edit& e : edits)
        if (!e.empty() && !shared.earlierInDestination(e.mediaTime))
            return timesTooLongFor(target.media.timeScale);
    for (Edit& e : piece) {
        // This has to follow the splits of the piece, which count in source units. A duration of
        // 300 at scale 600 becomes 500 at scale 1000.
        e.duration = rescaleTime(e.duration, srcMovie.header.timeScale, dstMovie.header.timeScale);
        if (!e.empty() && !shared.sourceInDestination(e.mediaTime))
            return timesTooLongFor(target.media.timeScale);
    }
    // The media scale comes from target rather than dst, because target is the track that the
    // media was shared into.
    const size_t at = splitAt(edits, uint64_t(dstStart), scalesOf(dstMovie, target));
    edits.insert(edits.begin() + ptrdiff_t(at), piece.begin(), piece.end());
    dst = std::move(target);
    commit(dstMovie, dst, std::move(edits));
    return Status::success();
}

}  // namespace mov
