// Every sound format the decoder map knows, written by ffmpeg as a QuickTime movie of a
// 440 Hz tone at amplitude 1/8, must decode to that tone: the right loudness and the right
// number of zero crossings (wrong byte order or sample size gives noise instead).

#include "AudioTestSupport.h"

using namespace audiotest;

namespace {

struct CodecCase {
    const char* name;
    const char* encoder;  // ffmpeg options for the sound
    const char* format;   // the sound description ffmpeg writes
};

std::ostream& operator<<(std::ostream& os, const CodecCase& c) {
    return os << c.name;
}

const CodecCase kCodecs[] = {
    {"aac", "-c:a aac", "mp4a"},
    {"mp3", "-c:a libmp3lame", ".mp3"},
    {"mp2", "-c:a mp2", ".mp2"},
    {"ac3", "-c:a ac3", "ac-3"},
    {"alac", "-c:a alac", "alac"},
    {"twos", "-c:a pcm_s16be", "twos"},
    {"sowt", "-c:a pcm_s16le", "sowt"},
    {"sowt8", "-c:a pcm_s8", "sowt"},
    {"raw", "-c:a pcm_u8", "raw "},
    {"in24", "-c:a pcm_s24be", "in24"},
    {"in24le", "-c:a pcm_s24le", "in24"},
    {"in32", "-c:a pcm_s32be", "in32"},
    {"in32le", "-c:a pcm_s32le", "in32"},
    {"fl32", "-c:a pcm_f32be", "fl32"},
    {"fl32le", "-c:a pcm_f32le", "fl32"},
    {"fl64", "-c:a pcm_f64be", "fl64"},
    {"ulaw", "-c:a pcm_mulaw", "ulaw"},
    {"alaw", "-c:a pcm_alaw", "alaw"},
    {"lpcm96k", "-c:a pcm_s24le -ar 96000", "lpcm"},
    {"stereo", "-c:a pcm_s16be -ac 2", "twos"},
};

class AudioCodec : public testing::TestWithParam<CodecCase> {};

size_t zeroCrossings(const std::vector<float>& s) {
    size_t n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST_P(AudioCodec, DecodesTheTone) {
    const CodecCase& c = GetParam();
    movtest::ScratchFolder folder;
    const std::string file = folder.file(std::string(c.name) + ".mov");
    bool ok = false;
    movtest::runCommand("ffmpeg -nostdin -v error -y -f lavfi -i sine=f=440:r=48000:d=2 " +
                            std::string(c.encoder) + " " + movtest::quoted(file),
                        &ok);
    ASSERT_TRUE(ok);
    mov::Movie movie = openMovie(file);
    ASSERT_EQ(movie.tracks.size(), 1u);
    EXPECT_EQ(mov::fourccText(movie.tracks[0].media.samples.descriptions[0].format), c.format);

    av::AudioMixer mixer(movie, 48000, layoutOf(1));
    ASSERT_TRUE(mixer.skippedTracks().empty()) << mixer.skippedTracks().front();
    std::vector<float> out =
        mixer.mix(movie.header.timeScale / 2, movie.header.timeScale * 3 / 2);  // 0.5 s .. 1.5 s
    ASSERT_EQ(out.size(), 48000u);
    EXPECT_NEAR(rms(out), 0.125 / std::sqrt(2.0), 0.01);
    EXPECT_NEAR(double(zeroCrossings(out)), 880.0, 4.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioCodec, testing::ValuesIn(kCodecs),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixtures with sound: every sound track opens and plays.
TEST(AudioCodec, FixtureMoviesPlay) {
    for (const char* name :
         {"h264_aac_tc25.mov", "mjpeg_pcm_2997df.mov", "two_video.mov", "iso.mp4", "tracks22.mov"}) {
        SCOPED_TRACE(name);
        mov::Movie movie = openMovie(movtest::fixture(name));
        av::AudioMixer mixer(movie, 48000, layoutOf(2));
        EXPECT_TRUE(mixer.skippedTracks().empty());
        std::vector<float> out = mixer.mix(0, movie.header.timeScale);
        EXPECT_GT(rms(out), 0.05);
    }
}

// A description no decoder handles: that track is left out with a clear reason, the others
// (all enabled here) play.
TEST(AudioCodec, UnknownFormatIsSkippedByName) {
    mov::Movie movie = openMovie(movtest::fixture("tracks22.mov"));
    size_t changed = 0;
    for (auto& track : movie.tracks) {
        if (track.media.type() != mov::fourcc("soun"))
            continue;
        mov::setTrackEnabled(track, true);
        if (changed++ == 0)
            track.media.samples.descriptions[0].format = mov::fourcc("zzzz");
    }
    SoundErrorCapture errors;
    av::AudioMixer mixer(movie, 48000, layoutOf(2));
    ASSERT_EQ(mixer.skippedTracks().size(), 1u);
    EXPECT_NE(mixer.skippedTracks()[0].find("no decoder for 'zzzz'"), std::string::npos)
        << mixer.skippedTracks()[0];
    EXPECT_EQ(errors.messages, mixer.skippedTracks());
    EXPECT_GT(rms(mixer.mix(0, movie.header.timeScale)), 0.05);
}

}  // namespace
