/*
 * Cuts each source at frame boundaries and appends the ranges to one movie. CombineSegments calls
 * JoinSegments and turns its outcome into a message. JoinSegments first runs FrameTimes over all
 * segments, because the result's time scale depends on every point, and then inserts the sources
 * one by one, each in that scale. Both build a local movie and move it to the caller's at success,
 * so a failure leaves `joined` as it was.
 */
#include "combine/Segments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/fw/Message.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/MovieTimeScale.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/PresentationIndex.h"
#include "platform/mov/TimeMath.h"

namespace combine {
namespace {

// Some readers take a time scale for a signed number.
constexpr uint64_t kLargestScale = std::numeric_limits<int32_t>::max();

// The smallest scale that counts both scales' units whole, when it is not too large.
std::optional<uint32_t> CommonScale(uint32_t a, uint32_t b) {
    // A zero scale has no common multiple, and std::gcd of two zeros would make the division below
    // divide by zero.
    if (a == 0 || b == 0)
        return std::nullopt;
    // The least common multiple: 600 and 1001 give 600600. Two 32-bit factors cannot overflow the
    // 64-bit product, so the limit can be tested afterwards.
    const uint64_t common = uint64_t(a) / std::gcd(a, b) * b;
    if (common > kLargestScale)
        return std::nullopt;
    return uint32_t(common);
}

// The smallest scale in which `units` of `scale` are a whole number of units.
uint32_t ScaleHolding(int64_t units, uint32_t scale) {
    // 1500 units of 30000 are 1/20 s and need scale 20, while 1001 units need the full 30000. Zero
    // units give 1, since the gcd of 0 and a number is that number.
    return uint32_t(scale / std::gcd(uint64_t(units), uint64_t(scale)));
}

// The result points into `movie` and lives no longer than its track list. Tracks without samples
// or a time scale are passed over because they yield no frame times.
const mov::Track* VideoTrack(const mov::Movie& movie) {
    for (const mov::Track& track : movie.tracks)
        if (track.media.type() == mov::fourcc("vide") && track.media.samples.sampleCount > 0 &&
            track.media.timeScale > 0)
            return &track;
    return nullptr;
}

// Every time up to the movie's end, in units of `scale` (a multiple of the movie's and the media's
// time scales), at which the track's edits start or stop showing a frame.
std::vector<int64_t> FrameBoundaries(const mov::Movie& movie, const mov::Track& track, uint32_t scale) {
    // Divides without remainder because `scale` is a multiple of the movie's scale. The caller has
    // already ruled out a movie scale of 0.
    const int64_t unitsPerMovieUnit = scale / movie.header.timeScale;
    const int64_t movieEnd = int64_t(movie.header.duration);
    const auto inScale = [&](int64_t movieTime) {
        // An edit reaching past the movie's end counts as stopping there.
        return std::clamp<int64_t>(movieTime, 0, movieEnd) * unitsPerMovieUnit;
    };
    const mov::EditMap map(track, movie.header.timeScale);
    const mov::PresentationIndex shown(track.media.samples);
    std::vector<int64_t> times;
    for (size_t i = 0; i < map.segments().size() && map.segments()[i].movieStart < movieEnd; ++i) {
        const mov::EditSegment& segment = map.segments()[i];
        const int64_t start = inScale(segment.movieStart), stop = inScale(segment.movieEnd());
        times.push_back(start);
        times.push_back(stop);
        // An empty edit shows no frame, so its two ends are all it adds.
        if (segment.empty())
            continue;
        // Converts a media time at or after the segment's start. The shift by 16 matches a rate in
        // which 65536 is normal speed: with both scales at 30000, 2002 media units at rate 131072
        // last 1001 units.
        const auto movieTimeOf = [&](int64_t mediaTime) {
            const uint64_t elapsed =
                mov::mulDivRound(uint64_t(mediaTime - segment.mediaTime), uint64_t(scale) << 16,
                                 uint64_t(track.media.timeScale) * uint32_t(segment.rate));
            // The comparison comes before the addition, so a huge elapsed time becomes `stop` and
            // is not added to `start`.
            return elapsed < uint64_t(stop - start) ? start + int64_t(elapsed) : stop;
        };
        const int64_t mediaEnd = map.mediaEndOf(i);
        for (std::optional<size_t> at = shown.firstAfter(segment.mediaTime);
             at && *at < shown.size() && shown[*at].time < mediaEnd; ++*at)
            times.push_back(movieTimeOf(shown[*at].time));
        // When the last frame ends before the segment does, the picture stops inside it, and that
        // moment is a boundary too.
        if (shown.end() > segment.mediaTime && shown.end() < mediaEnd)
            times.push_back(movieTimeOf(shown.end()));
    }
    // The list is unsorted and can hold duplicates, such as the time where one edit stops and the
    // next starts. FrameTimes puts it in order.
    return times;
}

SegmentTimes FrameTimesInMovieUnits(const InOut& held, uint32_t movieScale, int64_t end) {
    const auto units = [&](double seconds) {
        // Rounding can pass the end by a fraction of a unit, hence the minimum. At scale 600,
        // 1.2345 s is 740.7 and becomes 741.
        return std::min<int64_t>(std::llround(seconds * movieScale), end);
    };
    return {units(held.in), units(held.out), movieScale};
}

}  // namespace

double DurationSeconds(const mov::Movie& movie) {
    return movie.header.timeScale ? double(movie.header.duration) / movie.header.timeScale : 0;
}

SegmentTimes FrameTimes(const mov::Movie& movie, const InOut& points) {
    const InOut held = ClampToMovie(points, DurationSeconds(movie));
    // At least 1, so that the divisions by it below are defined even for a movie without a time
    // scale.
    const uint32_t movieScale = std::max<uint32_t>(movie.header.timeScale, 1);
    const int64_t end = int64_t(movie.header.duration);
    const mov::Track* video = VideoTrack(movie);
    // A damaged movie without a time scale has no frame boundaries to find.
    const std::optional<uint32_t> fine =
        video && movie.header.timeScale ? CommonScale(movieScale, video->media.timeScale) : std::nullopt;
    if (!fine)
        return FrameTimesInMovieUnits(held, movieScale, end);
    const uint32_t scale = *fine;
    // A damaged movie's duration may be too long to count in the finer units.
    if (end > std::numeric_limits<int64_t>::max() / int64_t(scale / movieScale))
        return FrameTimesInMovieUnits(held, movieScale, end);
    // Cannot overflow, because the test above has bounded `end` by this same factor.
    const int64_t movieEnd = end * (scale / movieScale);
    std::vector<int64_t> times = FrameBoundaries(movie, *video, scale);
    // With the start and the end in the list it is never empty, which `nearest` relies on when it
    // dereferences an iterator.
    times.push_back(0);
    times.push_back(movieEnd);
    std::sort(times.begin(), times.end());
    // std::unique drops equal neighbours, so the sort must come first.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    // Of two boundaries equally near, the earlier.
    const auto nearest = [&](double seconds) {
        const double target = seconds * scale;
        const auto after = std::lower_bound(times.begin(), times.end(), target,
                                            [](int64_t t, double value) { return double(t) < value; });
        if (after == times.begin())
            return *after;
        // With boundaries 1001 and 2002 at scale 30000, 0.05 s is 1500: 499 from the first and 502
        // from the second, so 1001 is taken.
        if (after == times.end() || target - double(*(after - 1)) <= double(*after) - target)
            return *(after - 1);
        return *after;
    };
    return {nearest(held.in), nearest(held.out), scale};
}

mov::Status JoinSegments(const std::vector<Segment>& segments, mov::Movie& joined, size_t& failed) {
    std::vector<SegmentTimes> times;
    for (size_t i = 0; i < segments.size(); ++i) {
        // Set before anything can fail, so that the index names the segment being worked on when
        // an error returns. The same holds in the second loop.
        failed = i;
        if (!segments[i].movie)
            return mov::Status::error(mov::invalidMovie, "There is no movie for this segment.");
        times.push_back(FrameTimes(*segments[i].movie, segments[i].points));
    }
    mov::Movie result;
    if (!segments.empty())
        result.header.timeScale = std::max<uint32_t>(segments.front().movie->header.timeScale, 1);
    // A scale that counts every source's movie time and every point whole, as far as one fits.
    for (size_t i = 0; i < segments.size(); ++i)
        for (const uint32_t needed :
             {segments[i].movie->header.timeScale, ScaleHolding(times[i].in, times[i].timeScale),
              ScaleHolding(times[i].out, times[i].timeScale)})
            if (const std::optional<uint32_t> common = CommonScale(result.header.timeScale, needed))
                result.header.timeScale = *common;
    // A multiple above the 32-bit signed limit was skipped and the scale reached so far kept.
    // Points that need a finer one are then rounded to this scale.
    const uint32_t scale = result.header.timeScale;

    for (size_t i = 0; i < segments.size(); ++i) {
        failed = i;
        const mov::Movie* source = segments[i].movie;
        std::optional<mov::Movie> rescaled;
        // The source is const and belongs to the caller, so a copy is rescaled. `rescaled` is
        // declared outside this block because `source` points into it until the insertion is done.
        if (source->header.timeScale != scale) {
            rescaled = *source;
            mov::setMovieTimeScale(*rescaled, scale);
            source = &*rescaled;
        }
        const auto units = [&](int64_t time) {
            // A point at the end may round to just past it when rescaled, so it is held to the
            // source's duration.
            return std::min<uint64_t>(mov::rescaleTime(uint64_t(time), times[i].timeScale, scale),
                                      source->header.duration);
        };
        const uint64_t in = units(times[i].in), out = units(times[i].out);
        // Both points can land on one boundary even when the user's times differ. Such a segment
        // is skipped without an error.
        if (out <= in)
            continue;
        const double start = double(in) / scale;
        if (mov::Status status = mov::insertMovie(result, *source, start, double(out) / scale - start);
            !status)
            return status;
    }
    joined = std::move(result);
    return mov::Status::success();
}

std::optional<QString> CombineSegments(const std::vector<Segment>& segments, const QStringList& names,
                                       mov::Movie& joined) {
    const QString failure = QStringLiteral("Couldn't combine the movies.") + fw::EndOfLine + fw::EndOfLine;
    mov::Movie result;
    size_t failed = 0;
    // The index counts from 0 and the message from 1. A name list shorter than the segments gives
    // an empty name.
    if (const mov::Status status = JoinSegments(segments, result, failed); !status)
        return failure +
               QStringLiteral("Movie %1 (\"%2\"): ")
                   .arg(failed + 1)
                   .arg(failed < size_t(names.size()) ? names[qsizetype(failed)] : QString()) +
               QString::fromStdString(status.message) + fw::EndOfLine + QStringLiteral("Error: ") +
               QString::number(status.code);
    // Skipping every segment still counts as success in JoinSegments, so a result without tracks
    // is caught here.
    if (result.tracks.empty())
        return failure +
               QStringLiteral("Every movie's IN point is its OUT point, so there is nothing to combine.");
    joined = std::move(result);
    return std::nullopt;
}

}  // namespace combine
