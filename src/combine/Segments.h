#pragma once
// Joining the sources' segments end to end into the working movie, on the engine's appending of
// movie ranges. The samples stay where they are: the working movie refers to the sources' files.

#include <cstdint>
#include <vector>

#include "combine/Points.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace combine {

struct Segment {
    const mov::Movie* movie = nullptr;
    InOut points;
};

// A segment in its movie's time-scale units, inside the movie and IN not after OUT.
struct SegmentUnits {
    int64_t start = 0;
    int64_t length = 0;
};
SegmentUnits UnitsOf(const mov::Movie& movie, const InOut& points);

// The movie's duration in seconds.
double DurationSeconds(const mov::Movie& movie);

// Appends the segments in order to a new movie in the time scale of the first. An empty segment
// adds nothing. At the first append that fails, `failed` is that segment's 0-based index and
// the error is returned; `joined` then holds nothing.
mov::Status JoinSegments(const std::vector<Segment>& segments, mov::Movie& joined, size_t& failed);

}  // namespace combine
