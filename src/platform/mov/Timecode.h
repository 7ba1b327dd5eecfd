#pragma once
// Timecode tracks ('tmcd' media): the timecode shown at a movie time, and the arithmetic
// between frame counts and timecode labels, drop-frame counting included.

#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

struct TimecodeRecord {
    int32_t hours = 0, minutes = 0, seconds = 0, frames = 0;
    int32_t timeScale = 0;      // of the timecode description, e.g. 30000
    int32_t frameDuration = 0;  // in that time scale, e.g. 1001
    bool dropFrame = false;
    bool operator==(const TimecodeRecord&) const = default;
};

// The fields of a timecode sample description.
struct TimecodeFormat {
    uint32_t flags = 0;  // 0x1 drop frame, 0x2 24-hour maximum, 0x4 negative times, 0x8 counter
    uint32_t timeScale = 0;
    uint32_t frameDuration = 0;
    uint8_t framesPerSecond = 0;
    bool dropFrame() const { return (flags & 0x1) != 0; }
};
Status decodeTimecodeFormat(const SampleDescription& description, TimecodeFormat& format);

// Frame count since 00:00:00:00 -> label, and back. Drop-frame counting skips the first
// 2 labels (4 at 60 frames a second: fps / 15) of every minute except each tenth.
struct TimecodeLabel {
    int32_t hours = 0, minutes = 0, seconds = 0, frames = 0;
    bool operator==(const TimecodeLabel&) const = default;
};
TimecodeLabel frameToTimecode(int64_t frame, int32_t fps, bool dropFrame);
int64_t timecodeToFrame(const TimecodeLabel& label, int32_t fps, bool dropFrame);

bool hasTimecodeTrack(const Movie& movie);
// The record of the movie's first timecode track at `seconds` of movie time, through that
// track's edit list. invalidTime where the track shows no timecode (in an empty edit, before
// or after it); invalidTrack without a timecode track.
Status timecodeAt(const Movie& movie, double seconds, TimecodeRecord& record);

}  // namespace mov
