#pragma once
// Where a track's edit list puts its media on the movie's timeline: the media time shown at a
// movie time, and the movie times at which a media time begins to show.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"

namespace mov {

// One edit placed on the movie timeline. A track without an edit list has one segment that
// holds its whole media at rate 1.
struct EditSegment {
    int64_t movieStart = 0;     // movie units
    int64_t movieDuration = 0;  // movie units
    int64_t mediaTime = 0;      // media units; -1 for an empty edit
    int32_t rate = 0x10000;     // 16.16
    bool empty() const { return mediaTime < 0; }
    int64_t movieEnd() const { return movieStart + movieDuration; }
};

class EditMap {
  public:
    EditMap(const Track& track, uint32_t movieTimeScale);

    const std::vector<EditSegment>& segments() const { return segments_; }
    int64_t trackEnd() const;  // movie units

    // The segment that covers the movie time, if any (none before 0 and from the track's end on).
    std::optional<size_t> segmentAt(int64_t movieTime) const;
    // The media time (media units, rounded down) shown at the movie time; none in an empty edit
    // or outside the track.
    std::optional<int64_t> mediaTimeAt(int64_t movieTime) const;
    // The same for a time between two movie units (a time in seconds times the movie's time
    // scale), so that a time that falls between movie units still finds its media time.
    std::optional<int64_t> mediaTimeAt(double movieTime) const;
    // Within segment `index`: the media time at the movie time, rounded down.
    int64_t mediaTimeIn(size_t index, int64_t movieTime) const;
    // Within segment `index`: the first movie time whose media time reaches `mediaTime`
    // (rounded up), not before the segment's start.
    int64_t movieTimeIn(size_t index, int64_t mediaTime) const;
    // The media time at the end of segment `index` (exclusive, rounded up).
    int64_t mediaEndOf(size_t index) const;

  private:
    std::vector<EditSegment> segments_;
    uint32_t movieScale_;
    uint32_t mediaScale_;
};

}  // namespace mov
