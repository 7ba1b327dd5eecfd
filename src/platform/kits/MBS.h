#pragma once
// The second plugin kit's movie and track members that the program uses, mapped onto the
// movie engine.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/mov/ClipMask.h"
#include "platform/mov/Model.h"

namespace kits {

class QTTrackMBS {
  public:
    QTTrackMBS(mov::Movie& movie, uint32_t trackId) : movie_(movie), id_(trackId) {}

    // The media's four-character type as text.
    std::string MediaType() const;

    // What the first sample description says (index 1); fields its kind lacks are 0.
    struct SampleDescription {
        std::string CodecType;  // empty when there is none
        int32_t Width = 0, Height = 0, Depth = 0;
        int32_t ChannelCount = 0, SampleSize = 0;
        double SampleRate = 0;
    };
    // Nothing when the media has no sample description at that index.
    std::optional<SampleDescription> MediaSampleDescription(int32_t index) const;

    // The track's clip mask at its size (set pixels visible); nothing when it has none.
    std::optional<mov::Bitmap> TrackClipMask() const;
    // Returns the engine's error code (0 for success).
    int32_t SetTrackClipMask(const std::optional<mov::Bitmap>& mask);

  private:
    const mov::Track& track() const;
    mov::Movie& movie_;
    uint32_t id_;
};

// The track at a 1-based index; nothing outside.
std::optional<QTTrackMBS> GetTrackIndexMBS(mov::Movie& movie, int32_t index);

}  // namespace kits
