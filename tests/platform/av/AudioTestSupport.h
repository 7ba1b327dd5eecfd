#pragma once
// Shared pieces of the sound tests: opening fixtures, mixing them, finding the click.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/av/AudioMixer.h"
#include "platform/av/SoundErrors.h"
#include "platform/mov/FileTools.h"  // tests/platform/mov: fixtures, scratch folders, ffprobe
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackTime.h"

namespace audiotest {

using movtest::openMovie;

inline AVChannelLayout layoutOf(int channels) {
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, channels);
    return layout;
}

// The whole sound of the movie, mono at `rate`.
inline std::vector<float> mixAll(const mov::Movie& movie, int rate = 48000, int channels = 1) {
    av::AudioMixer mixer(movie, rate, layoutOf(channels));
    EXPECT_TRUE(mixer.skippedTracks().empty()) << mixer.skippedTracks().front();
    return mixer.mix(0, int64_t(movie.header.duration));
}

// The frame of the loudest sample (of any channel) and its value.
struct Peak {
    size_t frame = 0;
    float value = 0;
};
inline Peak peakOf(const std::vector<float>& samples, int channels = 1) {
    Peak p;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > std::fabs(p.value))
            p = {i / size_t(channels), samples[i]};
    }
    return p;
}

inline double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples)
        sum += double(v) * v;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// Collects what the sound code reports while it lives.
class SoundErrorCapture {
  public:
    SoundErrorCapture() {
        previous_ = av::setSoundErrorHandler([this](const std::string& m) { messages.push_back(m); });
    }
    ~SoundErrorCapture() { av::setSoundErrorHandler(std::move(previous_)); }
    std::vector<std::string> messages;

  private:
    av::SoundErrorHandler previous_;
};

}  // namespace audiotest
