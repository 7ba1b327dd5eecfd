// Sound that must equal libavformat's own decode of the same movie (its edit list applied):
// codecs of older programs, and the start of an AAC track, whose first packet only sets up the
// decoder.

#include <cstring>

#include "AudioTestSupport.h"

using namespace audiotest;

namespace {

// The first sound stream as ffmpeg decodes it, mono float at `rate`.
std::vector<float> ffmpegSound(const std::string& path, int rate = 48000) {
    const std::string bytes = movtest::runCommand("ffmpeg -nostdin -hide_banner -loglevel error -i " +
                                                  movtest::quoted(path) + " -map 0:a:0 -f f32le -ac 1 -ar " +
                                                  std::to_string(rate) + " -");
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

// The largest difference over the first `frames` frames of both.
float largestDifference(const std::vector<float>& a, const std::vector<float>& b, size_t frames) {
    float largest = 0;
    for (size_t i = 0; i < frames; ++i)
        largest = std::max(largest, std::fabs(a.at(i) - b.at(i)));
    return largest;
}

struct SoundCase {
    const char* file;
    const char* format;
    int rate = 48000;
};

const SoundCase kSounds[] = {
    {"codec_ima4.mov", "ima4"},
    {"codec_mp2.mov", ".mp2"},
    {"codec_msP.mov", "ms?P"},
    {"codec_gsm.mov", "agsm", 8000},
};

class LegacySound : public testing::TestWithParam<SoundCase> {};

TEST_P(LegacySound, MixesAsFfmpegDecodes) {
    const SoundCase& c = GetParam();
    const std::string path = movtest::fixture(c.file);
    mov::Movie movie = openMovie(path);
    ASSERT_EQ(movie.tracks.size(), 1u);
    EXPECT_EQ(mov::fourccText(movie.tracks[0].media.samples.descriptions[0].format), c.format);
    const std::vector<float> ours = mixAll(movie, c.rate);
    const std::vector<float> theirs = ffmpegSound(path, c.rate);
    // ffmpeg plays a last packet whole; the track ends where its edit ends.
    uint64_t edited = 0;
    for (const mov::Edit& edit : mov::effectiveEdits(movie, movie.tracks[0]))
        edited += edit.duration;
    const size_t played =
        std::min(theirs.size(), size_t(edited * uint64_t(c.rate) / mov::movieTimeScale(movie)));
    ASSERT_GT(played, size_t(c.rate) * 4 / 10);
    ASSERT_GE(ours.size(), played);
    EXPECT_LT(largestDifference(ours, theirs, played), 1e-4f) << c.file;
    EXPECT_GT(rms(ours), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacySound, testing::ValuesIn(kSounds), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(6, name.size() - 10);  // codec_xxxx.mov
});

// Older movies count sound of fixed packets in frames (every duration 1, size 1), so that a
// chunk of n samples holds n / 64 packets of IMA 4:1 (34 bytes a channel), n / 160 of GSM (33
// bytes); a version 0 description does not say that size, the codec fixes it.
TEST(LegacySound, PacketsCountedInFrames) {
    struct Counted {
        const char* file;
        uint32_t framesPerPacket;
        int rate;
    };
    for (const Counted& c : {Counted{"codec_ima4.mov", 64, 48000}, Counted{"codec_gsm.mov", 160, 8000}}) {
        const std::string path = movtest::fixture(c.file);
        const std::vector<float> theirs = ffmpegSound(path, c.rate);
        for (bool versionZero : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (versionZero ? " version 0" : " version 1"));
            mov::Movie movie = openMovie(path);
            mov::SampleTable& table = movie.tracks[0].media.samples;
            ASSERT_EQ(table.timeToSample.size(), 1u);
            ASSERT_EQ(table.timeToSample[0].delta, c.framesPerPacket);
            for (mov::SampleToChunk& entry : table.sampleToChunk)
                entry.samplesPerChunk *= c.framesPerPacket;
            table.sampleCount *= c.framesPerPacket;
            table.timeToSample = {{table.sampleCount, 1}};
            table.constantSampleSize = 1;
            table.sampleSizes.clear();
            if (versionZero) {
                mov::Bytes& body = table.descriptions[0].body;
                ASSERT_EQ(body[9], 1);
                body[9] = 0;
                body.erase(body.begin() + 28, body.begin() + 44);  // the four packet fields
            }
            const std::vector<float> ours = mixAll(movie, c.rate);
            const size_t compared = size_t(c.rate) * 4 / 10;
            ASSERT_GE(ours.size(), compared);
            ASSERT_GE(theirs.size(), compared);
            EXPECT_LT(largestDifference(ours, theirs, compared), 1e-4f);
        }
    }
}

// An ordinary AAC track's edit starts at media time 1024, inside its first packet's successor:
// the render of the first tenth of a second is libavformat's decode from the first sample.
TEST(AacStart, FirstTenthMatchesFfmpeg) {
    const std::string path = movtest::fixture("h264_aac_tc25.mov");
    mov::Movie movie = openMovie(path);
    av::AudioMixer mixer(movie, 48000, layoutOf(1));
    ASSERT_TRUE(mixer.skippedTracks().empty());
    const std::vector<float> ours = mixer.mix(0, movie.header.timeScale / 10);
    ASSERT_EQ(ours.size(), 4800u);
    const std::vector<float> theirs = ffmpegSound(path);
    ASSERT_GE(theirs.size(), 4800u);
    EXPECT_LT(largestDifference(ours, theirs, 4800), 1e-4f);
}

}  // namespace
