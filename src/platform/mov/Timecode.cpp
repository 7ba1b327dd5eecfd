/*
 * Finds the timecode label shown at a movie time and converts between frame counts and labels.
 * timecodeAt takes the first timecode track, maps movie time through the edits to media time, and
 * locates the sample that holds it. The sample stores the frame number at its start; the time
 * elapsed since then, counted in frames, is added and the sum is turned into a label. Each step
 * works in its own time scale, so values are rescaled between them.
 */
#include "platform/mov/Timecode.h"

#include <cmath>
#include <optional>

#include "platform/mov/ByteIO.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TimeMath.h"
#include "platform/mov/TrackTime.h"

namespace mov {

namespace {

// The result points into the movie's track list and is valid only while that list is unchanged.
const Track* firstTimecodeTrack(const Movie& movie) {
    for (const Track& t : movie.tracks)
        if (t.media.type() == fourcc("tmcd"))
            return &t;
    return nullptr;
}

// Rounds towards minus infinity, where C++ division rounds towards zero: -1 by 30 gives -1, not 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// The sample holding media time `time` and the decode time it starts at.
bool sampleAt(const SampleTable& table, uint64_t time, uint32_t& sample, uint64_t& start) {
    uint64_t t = 0;
    uint32_t n = 0;
    // Walks the runs with the time and sample number at which each begins. For a run of 3 samples
    // of 100 units from 0, time 250 gives k = 2, so sample 2 starting at 200. Runs with delta 0
    // take up no time and are passed over, which also avoids a division by zero.
    for (const TimeToSample& run : table.timeToSample) {
        const uint64_t span = uint64_t(run.count) * run.delta;
        if (time < t + span && run.delta > 0) {
            const uint64_t k = (time - t) / run.delta;
            sample = n + uint32_t(k);
            start = t + k * run.delta;
            return true;
        }
        t += span;
        n += run.count;
    }
    return false;
}

}  // namespace

Status decodeTimecodeFormat(const SampleDescription& d, TimecodeFormat& format) {
    // 25 bytes are the 12 skipped, three 32-bit fields and the frame rate byte.
    if (d.format != fourcc("tmcd") || d.body.size() < 25)
        return Status::error(invalidSampleDescIndex,
                             "The timecode track has no usable timecode description.");
    ByteReader r(d.body);
    r.skip(12);  // reserved, data reference index, reserved
    format.flags = r.u32();
    format.timeScale = r.u32();
    format.frameDuration = r.u32();
    format.framesPerSecond = r.u8();
    return Status::success();
}

TimecodeLabel frameToTimecode(int64_t frame, int32_t fps, bool dropFrame) {
    if (fps <= 0)
        return {};
    // Adds the skipped labels to the count so that plain division below yields the label. At 30
    // fps, drop is 2, ten minutes hold 17982 frames and a dropping minute 1798. Frame 1799 stays
    // 00:00:59:29, frame 1800 becomes 1802 and reads 00:01:00:02, and frame 17982 becomes 18000,
    // 00:10:00:00. Negative frames and rates that are not multiples of 30 are counted without
    // dropping.
    if (dropFrame && fps % 30 == 0 && frame >= 0) {
        const int64_t drop = fps / 15;  // labels skipped per minute
        const int64_t perTen = int64_t(fps) * 600 - 9 * drop;
        const int64_t perMinute = int64_t(fps) * 60 - drop;
        const int64_t tens = frame / perTen, rest = frame % perTen;
        frame += 9 * drop * tens + (rest > drop ? drop * ((rest - drop) / perMinute) : 0);
    }
    const bool negative = frame < 0;
    const int64_t f = negative ? -frame : frame;
    TimecodeLabel l;
    l.frames = int32_t(f % fps);
    l.seconds = int32_t(f / fps % 60);
    l.minutes = int32_t(f / (int64_t(fps) * 60) % 60);
    l.hours = int32_t(f / (int64_t(fps) * 3600));
    if (negative)
        l.hours = -l.hours;
    return l;
}

int64_t timecodeToFrame(const TimecodeLabel& l, int32_t fps, bool dropFrame) {
    const int64_t minutes = int64_t(l.hours) * 60 + l.minutes;
    int64_t frame = (minutes * 60 + l.seconds) * fps + l.frames;
    // Takes back the labels skipped in every minute but each tenth: 00:01:00:02 is 1802 - 2 =
    // 1800, and 00:10:00:00 is 18000 - 2 * 9 = 17982.
    if (dropFrame && fps % 30 == 0)
        frame -= (fps / 15) * (minutes - minutes / 10);
    return frame;
}

bool hasTimecodeTrack(const Movie& movie) {
    return firstTimecodeTrack(movie) != nullptr;
}

Status timecodeAt(const Movie& movie, double seconds, TimecodeRecord& record) {
    const Track* track = firstTimecodeTrack(movie);
    if (!track)
        return Status::error(invalidTrack, "The movie has no timecode track.");
    const SampleTable& table = track->media.samples;
    if (table.descriptions.empty())
        return Status::error(invalidSampleDescIndex, "The timecode track has no timecode description.");
    TimecodeFormat format;
    if (Status st = decodeTimecodeFormat(table.descriptions.front(), format); !st)
        return st;
    // All three serve as divisors further on, here or in frameToTimecode, so zero is refused
    // first.
    if (format.framesPerSecond == 0 || format.frameDuration == 0 || format.timeScale == 0)
        return Status::error(invalidMedia, "The timecode description gives no frame rate.");
    if (format.flags & 0x8)
        return Status::error(featureUnsupported, "Counter timecode tracks are not supported.");

    // Movie time -> media time through the edit list.
    if (seconds < 0)
        return Status::error(invalidTime, "The time lies before the movie.");
    const uint64_t movieTime = uint64_t(std::llround(seconds * movie.header.timeScale));
    uint64_t begin = 0;
    std::optional<uint64_t> mediaTime;
    for (const Edit& e : effectiveEdits(movie, *track)) {
        // An edit covers its start but not its end, so a time on a boundary belongs to the next
        // edit. An empty edit ends the search with mediaTime unset, which is reported below like a
        // time after the last edit.
        if (movieTime < begin + e.duration) {
            if (!e.empty())
                mediaTime = uint64_t(e.mediaTime) + mediaSpan(movieTime - begin, e.rate,
                                                              movie.header.timeScale, track->media.timeScale);
            break;
        }
        begin += e.duration;
    }
    if (!mediaTime)
        return Status::error(invalidTime, "The timecode track shows no timecode at that time.");
    uint32_t sample = 0;
    uint64_t sampleStart = 0;
    if (!sampleAt(table, *mediaTime, sample, sampleStart))
        return Status::error(invalidTime, "The time lies after the timecode track's samples.");

    Bytes data;
    if (Status st = readSample(movie, *track, sample, data); !st)
        return st;
    if (data.size() < 4)
        return Status::error(invalidMedia, "The timecode sample is too short.");
    const int32_t first = ByteReader(data).s32();  // frame number of the sample's start

    // The frames counted on from the sample's start, in the description's time scale.
    const uint64_t elapsed = mulDivRound(*mediaTime - sampleStart, format.timeScale, track->media.timeScale);
    const int64_t frame = first + floorDiv(int64_t(elapsed), format.frameDuration);
    TimecodeLabel label = frameToTimecode(frame, format.framesPerSecond, format.dropFrame());
    // The 24-hour flag wraps the hours, so 25 becomes 1.
    if (format.flags & 0x2)
        label.hours %= 24;
    record = {label.hours,
              label.minutes,
              label.seconds,
              label.frames,
              int32_t(format.timeScale),
              int32_t(format.frameDuration),
              format.dropFrame()};
    return Status::success();
}

}  // namespace mov
