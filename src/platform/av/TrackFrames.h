#pragma once
// The decoded frames of one video track, by showing position: a seek decodes from the sync
// sample before, stepping forward goes on with the running decoder, and recent frames are kept
// (a number of them, and no more than 64 MB).
//
// A track that stores no composition offsets claims to show its samples in decode order, yet
// some hold B-frames all the same (video imported from AVI or from a raw H.264 or HEVC
// stream). Its pictures take the sample times in the order the decoder hands them back, as
// other players show them; a seek then decodes from the sync sample before the one before, so
// that the pictures around the one asked for have their places (OutputPositions), and further
// back where that is not enough.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/av/OutputPositions.h"
#include "platform/av/VideoDecoder.h"
#include "platform/mov/Model.h"
#include "platform/mov/PresentationIndex.h"
#include "platform/mov/SampleReader.h"

namespace av {

class TrackFrames {
  public:
    TrackFrames(const mov::Track& track, int threads, size_t keptFrames);
    // The same with a showing order already built for the track, which is never changed and
    // so may be read on several threads at once.
    TrackFrames(const mov::Track& track, std::shared_ptr<const mov::PresentationIndex> index, int threads,
                size_t keptFrames);
    ~TrackFrames();

    const mov::PresentationIndex& index() const { return *index_; }
    const std::shared_ptr<const mov::PresentationIndex>& sharedIndex() const { return index_; }
    // Whether this object was built for the track's current sample table.
    bool matches(const mov::Track& track) const;

    // The frame of the sample at showing position `position`; null when it cannot be decoded
    // (the reason is logged).
    FramePtr frameAt(const mov::Track& track, size_t position);

    // How many decoded frames are kept from now on (at least one); more are let go at once.
    void setKeptFrames(size_t count);

    // From now on the frames are of another copy of the track (handed to another thread or
    // back): what was kept of the sample table read before is let go.
    void forgetSampleTables() { reader_.forgetTables(); }

  private:
    bool useDescription(const mov::Track& track, uint32_t descriptionIndex);
    void keep(uint32_t sample, FramePtr frame);
    void trimKept();
    FramePtr kept(uint32_t sample) const;
    void logOnce(const std::string& message);
    bool placesInOutputOrder() const { return orderFromDecoder_ && reorders_.value_or(true); }
    uint32_t runStartFor(uint32_t sample) const;
    void startRun(uint32_t sync);
    // Runs the decoder on until the frame of `targetTime` comes out; null when it passed by or
    // the samples ran out.
    FramePtr decodeUntil(const mov::Track& track, const mov::SampleLocator& locator, uint32_t description,
                         int64_t targetTime);
    bool placeInOutputOrder(AVFrame& frame);

    std::shared_ptr<const mov::PresentationIndex> index_;
    uint32_t trackId_;
    uint32_t sampleCount_;
    size_t descriptionCount_;
    int threads_;
    size_t keptFrames_;

    std::unique_ptr<VideoDecoder> decoder_;
    uint32_t decoderDescription_ = 0;  // 1-based; 0 = none opened
    bool running_ = false;             // the decoder holds a run of samples from a sync sample
    bool drained_ = false;             // the run reached the last sample and told the decoder so
    uint32_t runStart_ = 0;            // the sync sample the run started from
    uint32_t nextToSend_ = 0;          // decode order
    int64_t lastShownTime_ = 0;        // composition time of the last frame out of the run
    bool storesOffsets_ = false;       // the sample table shows samples out of decode order
    bool orderFromDecoder_ = false;    // no offsets stored, and the codec can reorder pictures
    std::optional<bool> reorders_;     // whether the stream does; not known before its first frames
    bool timesInOutputOrder_ = false;  // the run's pictures take the times in the order they come
    OutputPositions outputPositions_;
    std::deque<std::pair<uint32_t, FramePtr>> kept_;
    size_t keptBytes_ = 0;
    std::string lastLogged_;
    mov::SampleReader reader_;
    mov::Bytes buffer_;
};

}  // namespace av
