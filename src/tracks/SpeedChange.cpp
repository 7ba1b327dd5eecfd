/*
 * Changes a movie's playback speed in two stages. PlanSpeedChange only reads the movie and works
 * out each track's new span, or says why it refuses; ApplySpeedPlan then carries the plan out on
 * the edits and takes finished tracks back if one fails. Ranges are thus checked for the whole
 * movie before the first edit changes.
 */
#include "tracks/SpeedChange.h"

#include <cmath>
#include <limits>

#include "platform/mov/EditList.h"
#include "platform/mov/TrackTime.h"
#include "state/FrameRate.h"

namespace tracks {
namespace {

constexpr double LongestTime = double(std::numeric_limits<int32_t>::max());

// A product rounded to a whole time, or nothing outside 1 .. 2^31-1.
std::optional<int64_t> TimeValue(double value) {
    // Rounding comes before the range test, so 0.5 becomes 1 and passes while 0.4 becomes 0 and is
    // refused.
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || rounded < 1 || rounded > LongestTime)
        return std::nullopt;
    return int64_t(rounded);
}

// The 1-based index of the first "vide" track; 0 without one.
size_t FirstVideoTrack(const mov::Movie& movie) {
    for (size_t i = 1; i <= movie.tracks.size(); ++i)
        if (mov::mediaType(movie.tracks[i - 1]) == mov::fourcc("vide"))
            return i;
    return 0;
}

}  // namespace

SpeedPlanResult PlanSpeedChange(const mov::Movie& movie, int64_t frames, double newfps) {
    using Reason = SpeedRefusal::Reason;
    const size_t videoIndex = FirstVideoTrack(movie);
    const mov::Track* video = mov::trackAt(movie, videoIndex);
    // The offset is taken off because the frames fill only the part of the track after it.
    const int64_t videoSpan =
        video ? int64_t(mov::trackTimeDuration(*video)) - int64_t(mov::trackOffset(movie, *video)) : 0;
    if (videoSpan <= 0 || frames <= 0)
        return {std::nullopt, SpeedRefusal{Reason::NoVideo}};
    if (!std::isfinite(newfps) || newfps <= 0)
        return {std::nullopt, SpeedRefusal{Reason::BadSpeed}};
    // For example, 250 frames at 25 fps and a time scale of 600 need 250 * (600 / 25) = 6000
    // units.
    const std::optional<int64_t> newVideoSpan =
        TimeValue(double(frames) * (double(mov::movieTimeScale(movie)) / newfps));
    if (!newVideoSpan)
        return {std::nullopt, SpeedRefusal{Reason::OutOfRange, videoIndex}};
    SpeedPlan plan;
    // The factor comes from the rounded span; 5000 units becoming 6000 give 1.2.
    plan.factor = double(*newVideoSpan) / double(videoSpan);
    plan.newVideoSpan = *newVideoSpan;
    for (size_t i = 1; i <= movie.tracks.size(); ++i) {
        // Here the span includes the offset, which is stretched too: 500 + 5000 units at 1.2
        // become 6600, or 600 + 6000.
        const int64_t span = int64_t(mov::trackTimeDuration(movie.tracks[i - 1]));
        if (span <= 0)
            continue;
        const std::optional<int64_t> newSpan = TimeValue(double(span) * plan.factor);
        // One track out of range refuses the whole plan.
        if (!newSpan)
            return {std::nullopt, SpeedRefusal{Reason::OutOfRange, i}};
        plan.tracks.push_back({i, span, *newSpan});
    }
    return {plan, std::nullopt};
}

std::optional<ScaleFailure> ApplySpeedPlan(mov::Movie& movie, const SpeedPlan& plan) {
    for (size_t done = 0; done < plan.tracks.size(); ++done) {
        // The plan must belong to this movie with its track order unchanged, as tracks are looked
        // up again by their 1-based numbers.
        const TrackScale& step = plan.tracks[done];
        mov::Track& track = *mov::trackAt(movie, step.track);
        // Only the edits change: a track the user disabled stays disabled.
        mov::Status status = mov::scaleTrackSegment(movie, track, 0, step.oldSpan, step.newSpan);
        if (!status) {
            // Tracks of one movie out of step with each other are worse than no change at all.
            while (done-- > 0) {
                // If the third track fails, the second is restored and then the first, with old
                // and new span swapped.
                const TrackScale& back = plan.tracks[done];
                mov::scaleTrackSegment(movie, *mov::trackAt(movie, back.track), 0, back.newSpan,
                                       back.oldSpan);
            }
            return ScaleFailure{step.track, std::move(status)};
        }
    }
    return std::nullopt;
}

float FrameRateAfter(int64_t frames, int64_t newVideoSpan, uint32_t movieTimeScale, int32_t mediaTimeScale) {
    return app::VideoTrackFrameRate(
        app::MeasuredRateFromSamples(frames, newVideoSpan, int32_t(movieTimeScale)), mediaTimeScale);
}

double ScaledReferenceDuration(double duration, double factor) {
    return std::round(duration * factor);
}

}  // namespace tracks
