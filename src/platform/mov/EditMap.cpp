/*
 * Maps between movie time and media time through a track's edits. The constructor lays the edits
 * end to end as segments, and the lookups first find the segment for a movie time, then convert
 * inside it with its rate. Integer conversions use 128-bit products and round down towards media
 * time but up towards movie time.
 */
#include "platform/mov/EditMap.h"

#include <cmath>

namespace mov {

namespace {

using Wide = __int128;

int64_t divFloor(Wide n, Wide d) {
    Wide q = n / d;
    // Division truncates towards zero, so a negative inexact quotient is lowered by one: -7 / 2
    // gives -4.
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return int64_t(q);
}

int64_t divCeil(Wide n, Wide d) {
    return -divFloor(-n, d);
}

// A rate of zero or below cannot be played; such an edit is read as normal speed.
int32_t usableRate(int32_t rate) {
    // movieTimeIn divides by the rate, so it must not be zero.
    return rate > 0 ? rate : 0x10000;
}

}  // namespace

EditMap::EditMap(const Track& track, uint32_t movieTimeScale)
    : movieScale_(movieTimeScale ? movieTimeScale : 1),
      mediaScale_(track.media.timeScale ? track.media.timeScale : 1) {
    // Without an edit list the whole media plays once at normal speed, its length rounded up: 1001
    // units at 30000 last 21 units at 600. An edit list that is present but empty gives no
    // segments, so the track ends at 0.
    if (!track.hasEditList && track.edits.empty()) {
        int64_t duration = divCeil(Wide(track.media.duration) * movieScale_, mediaScale_);
        segments_.push_back({0, duration, 0, 0x10000});
        return;
    }
    int64_t start = 0;
    for (const Edit& e : track.edits) {
        EditSegment s{start, int64_t(e.duration), e.empty() ? -1 : e.mediaTime, usableRate(e.rate)};
        if (e.mediaTime < -1)
            s.mediaTime = -1;
        segments_.push_back(s);
        start += int64_t(e.duration);
    }
}

int64_t EditMap::trackEnd() const {
    return segments_.empty() ? 0 : segments_.back().movieEnd();
}

std::optional<size_t> EditMap::segmentAt(int64_t movieTime) const {
    if (movieTime < 0)
        return std::nullopt;
    for (size_t i = 0; i < segments_.size(); ++i) {
        // The end is exclusive: a time on a boundary belongs to the later segment.
        if (movieTime < segments_[i].movieEnd()) {
            if (segments_[i].movieDuration == 0)
                continue;
            return i;
        }
    }
    return std::nullopt;
}

std::optional<int64_t> EditMap::mediaTimeAt(int64_t movieTime) const {
    auto index = segmentAt(movieTime);
    if (!index || segments_[*index].empty())
        return std::nullopt;
    return mediaTimeIn(*index, movieTime);
}

std::optional<int64_t> EditMap::mediaTimeAt(double movieTime) const {
    // Written as a negation so that NaN is refused too. The upper limit keeps the cast to int64_t
    // in range.
    if (!(movieTime >= 0) || movieTime >= 9.0e15)
        return std::nullopt;
    auto index = segmentAt(int64_t(std::floor(movieTime)));
    if (!index || segments_[*index].empty())
        return std::nullopt;
    const EditSegment& s = segments_[*index];
    const double elapsed =
        (movieTime - double(s.movieStart)) * mediaScale_ * (s.rate / 65536.0) / movieScale_;
    // The tolerance absorbs the rounding of a time given in seconds.
    return s.mediaTime + int64_t(std::floor(elapsed + 1e-6));
}

// The segment must not be an empty one; mediaTimeAt checks that before calling.
int64_t EditMap::mediaTimeIn(size_t index, int64_t movieTime) const {
    const EditSegment& s = segments_[index];
    Wide elapsed = Wide(movieTime - s.movieStart) * mediaScale_ * s.rate;
    return s.mediaTime + divFloor(elapsed, Wide(movieScale_) * 0x10000);
}

int64_t EditMap::movieTimeIn(size_t index, int64_t mediaTime) const {
    const EditSegment& s = segments_[index];
    if (mediaTime <= s.mediaTime)
        return s.movieStart;
    Wide wanted = Wide(mediaTime - s.mediaTime) * movieScale_ * 0x10000;
    // Rounding up gives the first movie unit that has reached the media time. With scales 600 and
    // 44100 one movie unit spans 73.5 media units, so an offset of 74 gives 2, as unit 1 only
    // reaches 73. The result is not limited to the segment's end.
    return s.movieStart + divCeil(wanted, Wide(mediaScale_) * s.rate);
}

int64_t EditMap::mediaEndOf(size_t index) const {
    const EditSegment& s = segments_[index];
    Wide elapsed = Wide(s.movieDuration) * mediaScale_ * s.rate;
    // Rounded up so that a partly played last media unit is still included.
    return s.mediaTime + divCeil(elapsed, Wide(movieScale_) * 0x10000);
}

}  // namespace mov
