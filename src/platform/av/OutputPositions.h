#pragma once
// The showing positions of the pictures that a decoder hands back for a track that stores no
// composition offsets although its pictures are reordered (B-frames in decode order).
//
// Each picture comes from a known sample. A sync sample's picture shows right after its
// leading pictures: those decoded after it that came out before it. Every picture out after
// it shows next in turn. A run that starts at a sync sample other than the first loses that
// sync sample's leading pictures (their references lie before the run) without a word, so the
// places are known from the run's second sync picture on; the first sync sample has none.

#include <cstdint>
#include <optional>
#include <vector>

namespace av {

class OutputPositions {
  public:
    // A new run of the decoder.
    void restart();
    // The position of the next picture out, decoded from `sample` (none when its sample is
    // not known); none while the places are not known yet.
    std::optional<uint32_t> place(std::optional<uint32_t> sample, bool sync);

  private:
    std::optional<uint32_t> next_;
    bool sawSync_ = false;
    std::vector<uint32_t> sinceSync_;  // the samples of the pictures out since the last sync picture
};

}  // namespace av
