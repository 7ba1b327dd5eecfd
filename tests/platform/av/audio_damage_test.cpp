// Damaged sound samples play as silence with a reported error; nothing crashes (the tests run
// under the address and undefined-behaviour sanitizers).

#include <random>

#include "AudioTestSupport.h"
#include "platform/mov/SampleLocator.h"

using namespace audiotest;

namespace {

struct Damage {
    const char* name;
    const char* fixture;
    bool truncate;  // cut the file in the middle of the sound; otherwise overwrite samples
};

std::ostream& operator<<(std::ostream& os, const Damage& d) {
    return os << d.name;
}

class AudioDamage : public testing::TestWithParam<Damage> {};

const mov::Track& soundTrack(const mov::Movie& movie) {
    for (const auto& t : movie.tracks)
        if (t.media.type() == mov::fourcc("soun"))
            return t;
    throw std::runtime_error("no sound track");
}

TEST_P(AudioDamage, PlaysSilenceAndReports) {
    const Damage& d = GetParam();
    movtest::ScratchFolder folder;
    const std::string file = folder.file("damaged.mov");
    std::filesystem::copy_file(movtest::fixture(d.fixture), file);
    mov::Movie movie = openMovie(file);
    const mov::Track& track = soundTrack(movie);
    mov::SampleLocator locator(track.media.samples);
    mov::Bytes bytes = movtest::readWholeFile(file);
    // The sample at a third of the sound and everything after it in its chunk.
    mov::SampleLocation at = locator.locate(locator.count() / 3);
    if (d.truncate) {
        bytes.resize(at.offset + at.size / 2);
    } else {
        std::mt19937 random(7);
        for (uint32_t s = locator.count() / 3; s < locator.count() / 3 + 20 && s < locator.count(); ++s) {
            mov::SampleLocation l = locator.locate(s);
            for (uint32_t i = 0; i < l.size; ++i)
                bytes[l.offset + i] = uint8_t(random());
        }
    }
    movtest::writeWholeFile(file, bytes);

    SoundErrorCapture errors;
    std::vector<float> out = mixAll(movie, 48000, 2);
    EXPECT_EQ(out.size(),
              size_t(av_rescale(int64_t(movie.header.duration), 48000, movie.header.timeScale)) * 2);
    EXPECT_FALSE(errors.messages.empty());
    for (float v : out)
        ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f);
    if (d.truncate) {
        // From the cut on, silence.
        double cut = double(locator.decodeTime(locator.count() / 3 + 1)) / track.media.timeScale;
        std::vector<float> tail(out.begin() + int64_t(cut * 48000 + 2048) * 2, out.end());
        EXPECT_EQ(rms(tail), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, AudioDamage,
                         testing::Values(Damage{"aac_random", "h264_aac_tc25.mov", false},
                                         Damage{"aac_truncated", "h264_aac_tc25.mov", true},
                                         Damage{"pcm_truncated", "sound_only.mov", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
