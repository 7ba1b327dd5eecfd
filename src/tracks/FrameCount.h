#pragma once
// Counting the frames of a movie's video as it plays: every sample of the first video track
// ("vide") that shows through its edits counts once per edit that shows it. The count goes in
// slices so that a window can count in the background, show its progress and stop at any
// moment; it keeps its own copy of what it needs, never a reference to the movie.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/PresentationIndex.h"

namespace tracks {

class FrameCount {
  public:
    explicit FrameCount(const mov::Movie& movie);

    // Counts up to `budget` more frames; false once the count is over.
    bool advance(int64_t budget);
    bool finished() const { return next_ >= ranges_.size(); }
    int64_t count() const { return count_; }

  private:
    // Frames that one edit shows: positions [first, end) in showing order.
    struct Range {
        size_t first = 0, end = 0;
    };
    std::vector<Range> ranges_;
    size_t next_ = 0;      // the range being counted
    size_t position_ = 0;  // within it
    int64_t count_ = 0;
};

}  // namespace tracks
