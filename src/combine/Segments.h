#pragma once
// Joining the sources' segments end to end into the working movie, on the engine's appending of
// movie ranges. The samples stay where they are: the working movie refers to the sources' files.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "combine/Points.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace combine {

struct Segment {
    const mov::Movie* movie = nullptr;
    InOut points;
};

// A segment's IN and OUT as exact times: whole units of `timeScale`.
struct SegmentTimes {
    int64_t in = 0;
    int64_t out = 0;
    uint32_t timeScale = 1;
};

// The points held inside the movie, IN not after OUT, each taken as the frame boundary nearest
// to it: a time at which the video track's edits start or stop showing a frame, or the movie's
// start or end. The times are counted in a scale that holds every frame boundary exactly (the
// movie's and the video media's time scales together) where one fits in 32 bits. A movie
// without a video track keeps its own movie units.
SegmentTimes FrameTimes(const mov::Movie& movie, const InOut& points);

// The movie's duration in seconds.
double DurationSeconds(const mov::Movie& movie);

// Appends the segments in order to a new movie. IN and OUT become frame boundaries (FrameTimes),
// and the new movie's time scale holds them and every source's movie time exactly: the first
// source's scale where that holds them, a multiple of it where it cannot (frames of 1001/30000 s
// in a movie counted in milliseconds). An empty segment adds nothing. At the first append that
// fails, `failed` is that segment's 0-based index and the error is returned; `joined` then holds
// nothing.
mov::Status JoinSegments(const std::vector<Segment>& segments, mov::Movie& joined, size_t& failed);

// The joining of step 5: the working movie of the segments, or the message that says why there
// is none (`names` are the sources' display names, in the segments' order).
std::optional<QString> CombineSegments(const std::vector<Segment>& segments, const QStringList& names,
                                       mov::Movie& joined);

}  // namespace combine
