#pragma once
// A track's clip mask kept from one picture to the next: read from the track's clip region
// again only when that region or the track's size changes, and kept as the runs of pixels it
// hides, so that masking a picture clears those runs instead of testing every pixel.

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace av {

class TrackMask {
  public:
    // Follows the track's clip region; the error of a damaged region, given once per change.
    mov::Status update(const mov::Track& track);
    // Whether the track has a mask that hides or shows anything.
    bool active() const { return width_ > 0 && height_ > 0; }
    // The picture drawn at the mask's size with the hidden pixels see-through (none when that
    // size cannot be held). The pixels of the last one are drawn into again once no one holds them.
    QImage masked(const QImage& image, bool highQuality);

  private:
    struct Run {
        int32_t y, x, length;
    };
    bool follows(const mov::Track& track) const;

    bool read_ = false;
    std::optional<mov::ClipRegion> region_;  // what the mask was read from
    int32_t trackWidth_ = 0, trackHeight_ = 0;
    int32_t width_ = 0, height_ = 0;
    std::vector<Run> hidden_;
    QImage picture_;
};

}  // namespace av
