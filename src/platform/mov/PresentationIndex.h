#pragma once
// A media's samples in the order they are shown: composition times (decode time plus
// composition offset) sorted, with the sync samples a decode must start from.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"

namespace mov {

class PresentationIndex {
  public:
    struct Entry {
        int64_t time = 0;     // composition time, media units
        uint32_t sample = 0;  // 0-based, decode order
    };

    explicit PresentationIndex(const SampleTable& table);

    size_t size() const { return shown_.size(); }
    const Entry& operator[](size_t position) const { return shown_[position]; }
    // The media time at which the last shown sample stops showing.
    int64_t end() const { return end_; }

    // The position (in showing order) of the sample shown at the media time; none before the
    // first sample and from end() on.
    std::optional<size_t> shownAt(int64_t mediaTime) const;
    // The position of the first sample that starts showing after the media time.
    std::optional<size_t> firstAfter(int64_t mediaTime) const;

    int64_t compositionTime(uint32_t sample) const { return composition_[sample]; }
    // The last sync sample at or before `sample` (decode order).
    uint32_t syncAtOrBefore(uint32_t sample) const;

  private:
    std::vector<Entry> shown_;
    std::vector<int64_t> composition_;  // by decode order
    std::vector<uint32_t> sync_;        // 0-based, sorted; empty when every sample is a sync sample
    bool allSync_ = true;
    int64_t end_ = 0;
};

}  // namespace mov
