#pragma once
// One libavcodec video decoder: samples in, frames out, in the decoder's own order.

#include <memory>
#include <string>

#include "platform/av/VideoCodecMap.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace av {

using FramePtr = std::shared_ptr<AVFrame>;

class VideoDecoder {
  public:
    // `threads` 0 lets libavcodec choose. None, with `error` set, when the codec cannot be opened.
    static std::unique_ptr<VideoDecoder> open(const VideoCodec& codec, int threads, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Hands one sample to the decoder; `pts` comes back on its frame. False with `error` when
    // the decoder rejects the data (the decoder stays usable).
    bool send(const uint8_t* data, size_t size, int64_t pts, bool sync, std::string& error);
    // Tells the decoder that no more samples follow, so that it gives out the frames it holds.
    void sendEnd();
    // The next frame, or null when the decoder needs more input or has given out everything.
    FramePtr receive(std::string& error);
    // Forgets every sample sent, to start again from a sync sample.
    void reset();
    // Whether the codec can show pictures in another order than it decodes them (B-frames),
    // and whether this stream does, as far as the samples decoded so far tell.
    bool mayReorder() const;
    bool reorders() const;

  private:
    VideoDecoder() = default;
    bool attachPalette(std::string& error);

    AVCodecContext* context_ = nullptr;
    std::optional<std::array<uint32_t, 256>> palette_;
    bool paletteDue_ = false;  // the colours go with the first sample after a start
    AVPacket* packet_ = nullptr;
};

}  // namespace av
