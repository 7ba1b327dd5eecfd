#include "platform/av/ExportTiming.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

extern "C" {
#include <libavutil/mathematics.h>
}

#include "platform/mov/EditMap.h"

namespace av {

namespace {

const mov::Track* firstVideoTrack(const mov::Movie& movie) {
    for (const mov::Track& track : movie.tracks)
        if (track.media.type() == mov::fourcc("vide") && (track.header.flags & mov::TrackHeader::Enabled))
            return &track;
    return nullptr;
}

// The sample duration most samples have, in media units; 0 without samples.
uint32_t commonSampleDuration(const mov::Track& track) {
    std::map<uint32_t, uint64_t> counts;
    for (const mov::TimeToSample& entry : track.media.samples.timeToSample)
        if (entry.delta > 0)
            counts[entry.delta] += entry.count;
    uint32_t best = 0;
    uint64_t most = 0;
    for (const auto& [delta, count] : counts)
        if (count > most)
            best = delta, most = count;
    return best;
}

// Media seconds shown per movie second over the track's edits that show media, with how far
// the stored times (whole movie units, 16.16 rates) let that figure stray; none without a span.
struct Speed {
    double factor = 1;
    double tolerance = 0;  // relative
};

std::optional<Speed> shownSpeed(const mov::Track& track, uint32_t movieTimeScale) {
    const mov::EditMap edits(track, movieTimeScale);
    const int64_t mediaDuration = int64_t(track.media.duration);
    double media = 0, shown = 0;
    size_t segments = 0;
    for (size_t i = 0; i < edits.segments().size(); ++i) {
        const mov::EditSegment& s = edits.segments()[i];
        if (s.empty() || s.movieDuration <= 0 || s.mediaTime >= mediaDuration)
            continue;
        media += double(std::min(edits.mediaEndOf(i), mediaDuration) - s.mediaTime);
        shown += double(s.movieDuration);
        ++segments;
    }
    if (media <= 0 || shown <= 0)
        return std::nullopt;
    Speed speed;
    speed.factor = (media / track.media.timeScale) / (shown / movieTimeScale);
    // Half a unit at each end of every edit, in movie and in media time, and the rate's last bit.
    speed.tolerance = double(segments) * (1 / shown + 1 / media) + 1.0 / 0x10000;
    return speed;
}

// The rates a movie is commonly made at, per second.
constexpr AVRational kCommonRates[] = {{12, 1}, {15, 1}, {24000, 1001}, {24, 1},       {25, 1}, {30000, 1001},
                                       {30, 1}, {48, 1}, {50, 1},       {60000, 1001}, {60, 1}};

// The frame duration of `rate` frames a second: the nearest of the media's own rate and the
// common rates when one lies within the tolerance, else the rate as it is.
AVRational frameDurationOf(double rate, double tolerance, AVRational mediaRate) {
    std::optional<AVRational> best;
    double nearest = tolerance;
    auto consider = [&](AVRational candidate) {
        const double distance = std::fabs(av_q2d(candidate) - rate) / rate;
        if (distance <= nearest)
            best = candidate, nearest = distance;
    };
    consider(mediaRate);
    for (AVRational common : kCommonRates)
        consider(common);
    return av_inv_q(best ? *best : av_d2q(rate, 100000));
}

}  // namespace

ExportTiming exportTiming(const mov::Movie& movie) {
    ExportTiming timing;
    const mov::Track* video = firstVideoTrack(movie);
    const uint32_t delta = video ? commonSampleDuration(*video) : 0;
    if (delta > 0 && video->media.timeScale > 0 && movie.header.timeScale > 0) {
        AVRational mediaRate{};
        av_reduce(&mediaRate.num, &mediaRate.den, video->media.timeScale, delta, INT32_MAX);
        if (const std::optional<Speed> speed = shownSpeed(*video, movie.header.timeScale))
            timing.frameDuration =
                frameDurationOf(av_q2d(mediaRate) * speed->factor, speed->tolerance, mediaRate);
        else
            timing.frameDuration = av_inv_q(mediaRate);
    }
    if (movie.header.timeScale > 0 && movie.header.duration > 0) {
        // The last unit of the duration may be the rounding of a stretched track's end; it
        // gives no frame time of its own.
        const AVRational d = timing.frameDuration;
        timing.frameCount =
            std::max<int64_t>(1, av_rescale_rnd(int64_t(movie.header.duration) - 1, d.den,
                                                int64_t(d.num) * movie.header.timeScale, AV_ROUND_UP));
    }
    return timing;
}

}  // namespace av
