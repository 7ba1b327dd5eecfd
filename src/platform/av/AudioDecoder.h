#pragma once
// Decodes the sound of one track's media between two media times into interleaved float
// samples. A sample that cannot be read or decoded becomes silence of its duration and is
// reported through reportSoundError; the decoder never stops on it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/av/SoundCodecMap.h"
#include "platform/mov/Model.h"
#include "platform/mov/SampleReader.h"

struct AVCodecContext;
struct AVFrame;

namespace av {

struct DecodedSound {
    int rate = 0;  // frames per second
    int channels = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

class AudioDecoder {
  public:
    // The decoder of the track's first sound description; none, with `error`, when no decoder
    // handles that description or the sample table is unusable. The movie and track must
    // outlive the decoder.
    static std::unique_ptr<AudioDecoder> open(const mov::Movie& movie, const mov::Track& track,
                                              std::string& error);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // The media in [mediaStart, mediaEnd) (media units): exactly
    // round(duration / media time scale * rate) frames, silence where the media has none.
    DecodedSound decode(int64_t mediaStart, int64_t mediaEnd);
    // The media time at which its last sample ends; 0 without samples or with a damaged table.
    int64_t mediaEnd();

    int rate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    AudioDecoder(const mov::Track& track, SoundCodec codec);
    bool openContext(std::string& error);
    int64_t framesAt(int64_t mediaTime) const;  // media time to frames at rate()
    // Sound read by chunk: media samples [first, end) in whole packets.
    void decodeChunks(uint32_t first, uint32_t end, std::vector<float>& out);
    // Decodes samples [first, end) until `needed` frames are out; a sample that cannot be read or
    // decoded gives silence of its duration.
    void decodePackets(const mov::SampleLocator& locator, uint32_t first, uint32_t end, size_t needed,
                       std::vector<float>& out);
    void sendPacket(const uint8_t* data, size_t size, size_t silenceOnError, std::vector<float>& out);
    void appendFrame(const AVFrame& frame, std::vector<float>& out);

    const mov::Track& track_;
    SoundCodec codec_;
    mov::SampleReader reader_;  // its locator follows edits of the track's sample table
    AVCodecContext* context_ = nullptr;
    AVFrame* frame_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
};

}  // namespace av
