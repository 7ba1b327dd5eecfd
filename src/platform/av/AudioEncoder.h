#pragma once
// Encodes the mixed sound (interleaved float) into audio packets of the encoder's frame size,
// sample n at time n in a 1/rate time base.

#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/av/VideoEncoder.h"  // PacketSink
#include "platform/mov/Status.h"

namespace av {

struct AudioEncoderSettings {
    std::string encoder;  // "aac", "pcm_s16le"
    int sampleRate = 48000;
    int channels = 2;
    int bitRate = 128000;  // for the lossy encoders
    bool globalHeader = false;
};

class AudioEncoder {
  public:
    AudioEncoder() = default;
    ~AudioEncoder();
    AudioEncoder(const AudioEncoder&) = delete;
    AudioEncoder& operator=(const AudioEncoder&) = delete;

    mov::Status open(const AudioEncoderSettings& settings);
    const AVCodecContext* context() const { return context_; }

    // Takes the next interleaved samples; whole encoder frames go out as soon as they fill.
    mov::Status encode(const std::vector<float>& samples, const PacketSink& sink);
    // Encodes what is left (a shorter last frame) and drains the encoder.
    mov::Status finish(const PacketSink& sink);

  private:
    mov::Status sendFrame(const float* in, size_t frames, const PacketSink& sink);
    mov::Status send(const AVFrame* frame, const PacketSink& sink);

    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int frameSize_ = 0;
    std::vector<float> pending_;  // interleaved samples not yet sent
    int64_t sent_ = 0;            // sample frames sent so far
};

}  // namespace av
