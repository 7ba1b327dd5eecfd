#pragma once
// The sound of a movie: every enabled sound track decoded through its edit list and mixed
// into interleaved float samples at the rate and channel layout the caller asks for.
//
// A scaled edit plays its media faster or slower with the pitch following; a track's volume
// (256 = 1.0) scales it, more than 256 amplifies, and the mix is clipped to [-1, 1].

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "platform/av/AudioDecoder.h"
#include "platform/mov/Model.h"

namespace av {

class AudioMixer {
  public:
    // Opens a decoder for every enabled sound track. A track no decoder handles is left out and
    // named in skippedTracks(). Edits, volumes and enabled flags are read again at every mix();
    // a mixer must be made anew after tracks are added or removed.
    AudioMixer(const mov::Movie& movie, int sampleRate, const AVChannelLayout& layout);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The sound of movie times [from, to) (movie units): frame k is movie time from + k / rate,
    // and there are round(to * rate / scale) - round(from * rate / scale) frames, so that
    // consecutive ranges join without a gap.
    std::vector<float> mix(int64_t from, int64_t to);

    int sampleRate() const { return rate_; }
    int channels() const { return layout_.nb_channels; }
    // One "track N: reason" line for every sound track that does not play.
    const std::vector<std::string>& skippedTracks() const { return skipped_; }

  private:
    struct Source {
        const mov::Track* track;
        std::unique_ptr<AudioDecoder> decoder;
    };
    void mixTrack(const Source& source, int64_t firstFrame, std::vector<float>& out);
    void addResampled(const DecodedSound& sound, int32_t editRate, float volume, float* out, size_t frames);

    const mov::Movie& movie_;
    int rate_;
    AVChannelLayout layout_{};
    std::vector<Source> sources_;
    std::vector<std::string> skipped_;
};

}  // namespace av
