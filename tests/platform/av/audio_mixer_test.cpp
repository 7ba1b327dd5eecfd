// The click of sound_only.mov (full scale at exactly 1.000 s, sample 48000 at 48 kHz) tells
// where and how loud the mixer plays a track after edits.

#include <filesystem>

#include "AudioTestSupport.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"

using namespace audiotest;

namespace {

constexpr size_t kClick = 48000;

mov::Movie clickMovie() {
    return openMovie(movtest::fixture("sound_only.mov"));
}

TEST(AudioMixer, ClickAtOneSecond) {
    mov::Movie movie = clickMovie();
    std::vector<float> out = mixAll(movie);
    ASSERT_EQ(out.size(), 3u * 48000);
    Peak p = peakOf(out);
    EXPECT_EQ(p.frame, kClick);
    EXPECT_NEAR(p.value, 0.9f, 0.001f);
    out[kClick] = 0;
    EXPECT_EQ(peakOf(out).value, 0.0f) << "silence elsewhere";
}

// An offset in movie units moves the click by the same time in samples, exactly.
class AudioOffset : public testing::TestWithParam<int64_t> {};

TEST_P(AudioOffset, ClickMovesByTheOffset) {
    mov::Movie movie = clickMovie();
    const int64_t offset = GetParam();
    ASSERT_TRUE(mov::setTrackOffset(movie, movie.tracks[0], offset).ok());
    const int64_t scale = movie.header.timeScale;
    std::vector<float> out = mixAll(movie);
    EXPECT_EQ(int64_t(peakOf(out).frame), int64_t(kClick) + offset * 48000 / scale);
    EXPECT_NEAR(peakOf(out).value, 0.9f, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, AudioOffset, testing::Values(1, 250, 1000, 1333));

struct VolumeCase {
    int16_t volume;
    float peak;
};
class AudioVolume : public testing::TestWithParam<VolumeCase> {};

TEST_P(AudioVolume, ScalesTheTrackAndClipsTheMix) {
    mov::Movie movie = clickMovie();
    movie.tracks[0].header.volume = GetParam().volume;
    EXPECT_NEAR(peakOf(mixAll(movie)).value, GetParam().peak, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Volumes, AudioVolume,
                         testing::Values(VolumeCase{256, 0.9f}, VolumeCase{128, 0.45f},
                                         VolumeCase{64, 0.225f}, VolumeCase{512, 1.0f}, VolumeCase{0, 0.0f}));

// Scaling the whole track to half or double its length plays it faster or slower, the click
// with it.
class AudioScale : public testing::TestWithParam<double> {};

TEST_P(AudioScale, ChangesTheLengthAndMovesTheClick) {
    mov::Movie movie = clickMovie();
    const double factor = GetParam();
    const int64_t duration = int64_t(movie.header.duration);
    const int64_t scaled = std::llround(duration * factor);
    ASSERT_TRUE(mov::scaleTrackSegment(movie, movie.tracks[0], 0, duration, scaled).ok());
    ASSERT_EQ(int64_t(movie.header.duration), scaled);
    std::vector<float> out = mixAll(movie);
    EXPECT_EQ(out.size(), size_t(std::llround(3 * 48000 * factor)));
    Peak p = peakOf(out);
    EXPECT_NEAR(double(p.frame), kClick * factor, 2.0);
    EXPECT_GT(std::fabs(p.value), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Factors, AudioScale, testing::Values(0.5, 2.0));

TEST(AudioMixer, OutputRateAndChannelsChosenByTheCaller) {
    mov::Movie movie = clickMovie();
    std::vector<float> out = mixAll(movie, 44100, 2);
    ASSERT_EQ(out.size(), 3u * 44100 * 2);
    Peak p = peakOf(out, 2);
    EXPECT_NEAR(double(p.frame), 44100.0, 2.0);
    EXPECT_NEAR(out[p.frame * 2], out[p.frame * 2 + 1], 1e-6f) << "mono reaches both channels";
    EXPECT_GT(std::fabs(p.value), 0.8f) << "at full level";
}

// Ranges asked one after another join into the whole without a gap or an overlap.
TEST(AudioMixer, ConsecutiveRangesJoin) {
    mov::Movie movie = clickMovie();
    av::AudioMixer mixer(movie, 44100, layoutOf(1));
    std::vector<float> whole = mixer.mix(0, 3000), pieces;
    for (int64_t t = 0; t < 3000; t += 333) {
        std::vector<float> piece = mixer.mix(t, std::min<int64_t>(t + 333, 3000));
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    ASSERT_EQ(pieces.size(), whole.size());
    EXPECT_NEAR(double(peakOf(pieces).frame), double(peakOf(whole).frame), 1.0);
}

TEST(AudioMixer, DisabledTrackIsSilent) {
    mov::Movie movie = clickMovie();
    mov::setTrackEnabled(movie.tracks[0], false);
    EXPECT_EQ(peakOf(mixAll(movie)).value, 0.0f);
}

// A segment that plays twice, the second time at half speed.
TEST(AudioMixer, EditListPlaysSegmentsInOrder) {
    mov::Movie movie = clickMovie();
    // Movie units of 1/1000 s, media units of 1/48000 s.
    mov::replaceEdits(movie, movie.tracks[0],
                      {{1500, 24000, 0x10000},   // media 0.5 s .. 2 s: click at 0.5 s
                       {500, -1, 0x10000},       // 0.5 s of silence
                       {2000, 24000, 0x8000}});  // media 0.5 s .. 1.5 s at half speed: click at 3.0 s
    std::vector<float> out = mixAll(movie);
    ASSERT_EQ(out.size(), 4u * 48000);
    std::vector<float> first(out.begin(), out.begin() + 48000 * 2),
        second(out.begin() + 48000 * 2, out.end());
    EXPECT_EQ(peakOf(first).frame, 24000u);
    EXPECT_NEAR(double(peakOf(second).frame) + 2 * 48000, 3.0 * 48000, 2.0);
}

// A mixer made before an edit plays the samples that the edit shares in from another file.
TEST(AudioMixer, PlaysSamplesSharedInFromAnotherFileAfterItWasMade) {
    movtest::ScratchFolder folder;
    const std::string other = folder.file("later_click.mov");
    bool made = false;
    movtest::runCommand(
        "ffmpeg -nostdin -v error -y -f lavfi -i \"aevalsrc='if(eq(n\\,12000)\\,0.5\\,0)':"
        "s=48000:d=1\" -c:a pcm_s16le " +
            movtest::quoted(other),
        &made);
    ASSERT_TRUE(made);
    mov::Movie movie = clickMovie();
    const mov::Movie source = openMovie(other);
    av::AudioMixer mixer(movie, 48000, layoutOf(1));

    const int64_t end = int64_t(movie.header.duration);
    ASSERT_TRUE(mov::insertTrackSegment(source, source.tracks[0], 0, int64_t(source.header.duration), movie,
                                        movie.tracks[0], end));
    ASSERT_EQ(movie.tracks[0].media.samples.descriptions.size(), 2u) << "the samples come from another file";
    const Peak before = peakOf(mixer.mix(0, end));
    EXPECT_EQ(before.frame, kClick);
    const Peak shared = peakOf(mixer.mix(end, int64_t(movie.header.duration)));
    EXPECT_EQ(shared.frame, 12000u);
    EXPECT_NEAR(shared.value, 0.5f, 0.001f);
}

// A sound track whose media file is gone is left out of the mix with the file named, rather
// than played as silence.
TEST(AudioMixer, NamesTheMissingFileOfATrack) {
    movtest::ScratchFolder scratch;
    const std::string media = scratch.file("clip.mov");
    std::filesystem::copy_file(movtest::fixture("sound_only.mov"), media);
    ASSERT_TRUE(mov::saveReferenceMovie(openMovie(media), scratch.file("ref.mov")));
    std::filesystem::remove(media);
    mov::Movie movie = openMovie(scratch.file("ref.mov"));
    SoundErrorCapture errors;
    av::AudioMixer mixer(movie, 48000, layoutOf(1));
    ASSERT_EQ(mixer.skippedTracks().size(), 1u);
    EXPECT_EQ(mixer.skippedTracks()[0], "track 1: The media file of track 1 cannot be found: " + media);
}

}  // namespace
