// movtool audio writes the mixed sound as a WAV file that ffmpeg reads back.

#include <cstring>

#include "AudioTestSupport.h"

using namespace audiotest;

namespace {

TEST(MovtoolAudio, WritesTheClickIntoAFloatWav) {
    movtest::ScratchFolder folder;
    const std::string wav = folder.file("out.wav");
    bool ok = false;
    movtest::runCommand(std::string(MOVTOOL) + " audio " +
                            movtest::quoted(movtest::fixture("sound_only.mov")) + " 0.5 1.5 " +
                            movtest::quoted(wav),
                        &ok);
    ASSERT_TRUE(ok);
    std::string probe = movtest::runCommand(
        "ffprobe -v error -show_entries stream=codec_name,sample_rate,channels,duration_ts -of csv=p=0 " +
        movtest::quoted(wav));
    // The command names no rate or channel count, so 48000 Hz stereo is what the tool picks
    // itself.
    EXPECT_EQ(probe, "pcm_f32le,48000,2,48000\n");
    mov::Bytes bytes = movtest::readWholeFile(wav);
    // A 44-byte header and 48000 frames of two 4-byte floats make 384044 bytes; a mismatch must
    // stop here, because the copy below reads that much unchecked.
    ASSERT_EQ(bytes.size(), 44u + 48000 * 2 * 4);
    std::vector<float> samples(48000 * 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 4);
    Peak p = peakOf(samples, 2);
    // The click at 1.0 s lies 0.5 s into the range, so at frame 0.5 * 48000 = 24000.
    EXPECT_EQ(p.frame, 24000u);
    EXPECT_NEAR(p.value, 0.9f, 0.001f);
}

}  // namespace
