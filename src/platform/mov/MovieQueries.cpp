#include "platform/mov/MovieQueries.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/mov/ByteIO.h"
#include "platform/mov/TimeMath.h"
#include "platform/mov/TrackTime.h"

namespace mov {

namespace {

bool isVideo(FourCC type) {
    return type == fourcc("vide") || type == fourcc("MPEG") || type == fourcc("m2s ");
}

// The decode time of the first sample boundary after media time `time`.
std::optional<uint64_t> nextBoundary(const SampleTable& table, uint64_t time) {
    uint64_t t = 0;
    for (const TimeToSample& run : table.timeToSample) {
        const uint64_t span = uint64_t(run.count) * run.delta;
        if (run.delta > 0 && time < t + span)
            return t + ((time - t) / run.delta + 1) * run.delta;
        t += span;
    }
    return std::nullopt;
}

}  // namespace

uint32_t mediaSampleCount(const Track& track) {
    return track.media.samples.sampleCount;
}

std::optional<uint64_t> nextInterestingTime(const Movie& movie, uint64_t time) {
    const auto video = std::find_if(movie.tracks.begin(), movie.tracks.end(),
                                    [](const Track& t) { return isVideo(t.media.type()); });
    if (video == movie.tracks.end() || video->media.timeScale == 0)
        return std::nullopt;
    const uint32_t movieScale = movie.header.timeScale, mediaScale = video->media.timeScale;
    uint64_t begin = 0;
    for (const Edit& e : effectiveEdits(movie, *video)) {
        const uint64_t end = begin + e.duration;
        if (!e.empty() && e.duration > 0 && e.rate > 0) {
            if (time < begin)
                return begin;
            if (time < end) {
                const uint64_t into = mediaSpan(time - begin, e.rate, movieScale, mediaScale);
                const auto boundary = nextBoundary(video->media.samples, uint64_t(e.mediaTime) + into);
                if (boundary) {
                    // Back to movie time, rounded up so that the step lands on the new sample.
                    const uint64_t media = *boundary - uint64_t(e.mediaTime);
                    const uint64_t scale = uint64_t(uint32_t(e.rate)) * mediaScale;
                    uint64_t next = begin + mulDivRound(media, uint64_t(movieScale) << 16, scale);
                    if (next <= time)
                        next = time + 1;
                    if (next < end)
                        return next;
                }
            }
        }
        begin = end;
    }
    return std::nullopt;
}

bool isChapterTrack(const Movie& movie, const Track& track) {
    for (const Track& other : movie.tracks) {
        if (&other == &track)
            continue;
        for (const TrackReference& r : other.references)
            if (r.type == fourcc("chap") &&
                std::find(r.trackIds.begin(), r.trackIds.end(), track.header.trackId) != r.trackIds.end())
                return true;
    }
    return false;
}

SampleDescriptionInfo firstSampleDescriptionInfo(const Track& track) {
    SampleDescriptionInfo info;
    if (track.media.samples.descriptions.empty())
        return info;
    const SampleDescription& d = track.media.samples.descriptions.front();
    info.codecType = d.format ? fourccText(d.format) : "";
    ByteReader r(d.body);
    r.skip(8);  // reserved, data reference index
    if (isVideo(track.media.type())) {
        r.skip(16);  // version, revision, vendor, qualities
        info.width = r.u16();
        info.height = r.u16();
        r.skip(46);
        info.depth = r.u16();
    } else if (track.media.type() == fourcc("soun")) {
        const uint16_t version = r.u16();
        r.skip(6);  // revision, vendor
        info.channelCount = r.u16();
        info.sampleSize = r.u16();
        r.skip(4);  // compression ID, packet size
        info.sampleRate = r.u32() / 65536.0;
        if (version == 2) {
            r.skip(4);  // size of the structure
            info.sampleRate = std::bit_cast<double>(r.u64());
            info.channelCount = int32_t(r.u32());
            r.skip(4);
            info.sampleSize = int32_t(r.u32());
        }
    }
    if (r.failed()) {
        const std::string codec = info.codecType;
        info = {};
        info.codecType = codec;
    }
    return info;
}

}  // namespace mov
