#pragma once
// The decoded frames of one video track, by showing position: a seek decodes from the sync
// sample before, stepping forward goes on with the running decoder, and recent frames are kept
// (a number of them, and no more than 64 MB).

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/av/VideoDecoder.h"
#include "platform/mov/Model.h"
#include "platform/mov/PresentationIndex.h"
#include "platform/mov/SampleReader.h"

namespace av {

class TrackFrames {
  public:
    TrackFrames(const mov::Track& track, int threads, size_t keptFrames);
    ~TrackFrames();

    const mov::PresentationIndex& index() const { return index_; }
    // Whether this object was built for the track's current sample table.
    bool matches(const mov::Track& track) const;

    // The frame of the sample at showing position `position`; null when it cannot be decoded
    // (the reason is logged).
    FramePtr frameAt(const mov::Track& track, size_t position);

    // How many decoded frames are kept from now on (at least one); more are let go at once.
    void setKeptFrames(size_t count);

  private:
    bool useDescription(const mov::Track& track, uint32_t descriptionIndex);
    void keep(uint32_t sample, FramePtr frame);
    void trimKept();
    FramePtr kept(uint32_t sample) const;
    void logOnce(const std::string& message);

    mov::PresentationIndex index_;
    uint32_t trackId_;
    uint32_t sampleCount_;
    size_t descriptionCount_;
    int threads_;
    size_t keptFrames_;

    std::unique_ptr<VideoDecoder> decoder_;
    uint32_t decoderDescription_ = 0;  // 1-based; 0 = none opened
    bool running_ = false;             // the decoder holds a run of samples from a sync sample
    bool drained_ = false;             // the run reached the last sample and told the decoder so
    uint32_t nextToSend_ = 0;          // decode order
    int64_t lastShownTime_ = 0;        // composition time of the last frame out of the run
    std::deque<std::pair<uint32_t, FramePtr>> kept_;
    size_t keptBytes_ = 0;
    std::string lastLogged_;
    mov::SampleReader reader_;
    mov::Bytes buffer_;
};

}  // namespace av
