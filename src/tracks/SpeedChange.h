#pragma once
// Changing the playback speed of a whole movie: every track is scaled from movie time 0 over
// its whole span by one factor, so that offsets scale with the media. The factor comes from
// the counted video frames and the new speed. Times are worked out in 64 bits and every new
// span must be a positive 32-bit time; a failing track undoes the tracks already scaled.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace tracks {

struct TrackScale {
    size_t track = 0;     // 1-based
    int64_t oldSpan = 0;  // movie units from movie time 0, the offset included
    int64_t newSpan = 0;
};

struct SpeedPlan {
    double factor = 0;
    int64_t newVideoSpan = 0;        // the first video track's new span without its offset
    std::vector<TrackScale> tracks;  // tracks of no span are left as they are
};

// What refuses a plan: the first video track is missing or has no span, the new speed is not
// a positive finite number, or some new span falls outside 1 .. 2^31-1 (`track` names the
// track, from 1).
struct SpeedRefusal {
    enum class Reason { NoVideo, BadSpeed, OutOfRange } reason;
    size_t track = 0;
};

struct SpeedPlanResult {
    std::optional<SpeedPlan> plan;
    std::optional<SpeedRefusal> refusal;
};

// The plan for showing `frames` video frames at `newfps`.
SpeedPlanResult PlanSpeedChange(const mov::Movie& movie, int64_t frames, double newfps);

// Scales the tracks as planned; each track keeps its enabled state. When one fails, the
// tracks scaled before it are scaled back and the failing track's index and status returned.
struct ScaleFailure {
    size_t track = 0;
    mov::Status status;
};
std::optional<ScaleFailure> ApplySpeedPlan(mov::Movie& movie, const SpeedPlan& plan);

// The movie's frame rate after the change: `frames` over the video's new span, snapped as at
// opening (and, as there, derived from the video's media time scale when that gives no rate).
float FrameRateAfter(int64_t frames, int64_t newVideoSpan, uint32_t movieTimeScale, int32_t mediaTimeScale);

// A reference duration (movie units) scaled with its track.
double ScaledReferenceDuration(double duration, double factor);

}  // namespace tracks
