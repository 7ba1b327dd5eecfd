// Damaged movies that open: each case is a fixture with one fault that the movie reader lets
// through, named after it (most were found by the fuzzer of a whole open). Drawing, mixing,
// stepping and saving it must neither crash nor use memory without bound (the tests run under the
// sanitizers), must report what went wrong, and must leave the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "AudioTestSupport.h"
#include "UserPath.h"
#include "VideoTestSupport.h"
#include "platform/av/TrackPicture.h"

// No one allocation on these paths comes near this: a size believed from a damaged file fails the
// test at once rather than slowly filling the memory.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=512";
}

namespace {

using mov::Bytes;

// The 4-byte field `offset` bytes into the `occurrence`-th atom `type` (0-based), set to `value`.
struct Patch {
    const char* type;
    int occurrence;
    size_t offset;
    uint32_t value;
};

struct DamagedMedia {
    const char* name;
    const char* fixture;
    std::vector<Patch> patches;
    bool samplesLost;  // some sample cannot be read: that is reported, and no self-contained copy made
};

std::ostream& operator<<(std::ostream& os, const DamagedMedia& d) {
    return os << d.name;
}

// Offsets: 'stts' entries start at 16 (count, then duration), 'stsz' sizes at 20; the matrix of
// 'mvhd' starts at 44 and that of 'tkhd' at 48 (a, b, u, c, d, v, x, y, w); 'elst' entries at 16
// (duration, media time, rate).
const DamagedMedia kCases[] = {
    {"video_sample_size_past_the_end", "iso.mp4", {{"stsz", 0, 20, 0xFFFFFF00}}, true},
    // Its silence would fill the sound's duration: the mix takes only what it asked for.
    {"unreadable_sound_sample_of_endless_duration",
     "h264_aac_tc25.mov",
     {{"stts", 1, 20, 0xFFFFFFF0}, {"stsz", 1, 20, 0xFFFFFF00}},
     true},
    // An edit that plays the sound 32767 times as fast: the mix asks for hours of media.
    {"sound_edit_of_absurd_rate", "h264_aac_tc25.mov", {{"elst", 1, 24, 0x7FFF0000}}, false},
    // Pictures of trillions of pixels on a side, and one that the track's matrix throws to infinity.
    {"huge_track_and_movie_matrices",
     "video_23976.mov",
     {{"tkhd", 0, 48, 0x7FFF0000}, {"mvhd", 0, 44, 0x7FFF0000}},
     false},
    // A movie matrix that squeezes the picture to no width: nothing is drawn.
    {"movie_matrix_of_no_width", "iso.mp4", {{"mvhd", 0, 44, 0}}, false},
    {"projective_track_matrix", "video_23976.mov", {{"tkhd", 0, 56, 0xC0000000}}, false},
};

class DamagedMovie : public testing::TestWithParam<DamagedMedia> {};

TEST_P(DamagedMovie, IsUsedWithoutHarmAndReports) {
    const DamagedMedia& d = GetParam();
    movtest::ScratchFolder scratch;
    const std::string path = scratch.file("damaged.mov");
    Bytes bytes = movtest::readWholeFile(fixture(d.fixture));
    for (const Patch& p : d.patches)
        movtest::putU32(bytes, movtest::findAtom(bytes, p.type, p.occurrence) + p.offset, p.value);
    movtest::writeWholeFile(path, bytes);
    const mov::Movie movie = openMovie(path);
    const QSize natural = av::naturalSize(movie);
    EXPECT_TRUE(natural.width() >= 0 && natural.width() <= 1 << 24) << natural.width();
    EXPECT_TRUE(natural.height() >= 0 && natural.height() <= 1 << 24) << natural.height();

    LogCapture pictureMessages;
    audiotest::SoundErrorCapture soundMessages;
    const avtest::SavedCopies saved = avtest::useAsAUserWould(movie, scratch.path());

    if (d.samplesLost) {
        EXPECT_FALSE(pictureMessages.messages.empty() && soundMessages.messages.empty());
    }
    EXPECT_EQ(saved.selfContained.ok(), !d.samplesLost) << saved.selfContained.message;
    if (!saved.selfContained) {
        EXPECT_FALSE(saved.selfContained.message.empty());
    }
    EXPECT_TRUE(saved.reference) << saved.reference.message;  // a reference copies no sample
    EXPECT_EQ(movtest::readWholeFile(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedMovie, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One flipped bit in a matrix turns 1.0 into 257.0: the picture becomes 257 times as wide (and,
// with a second bit, as high, which would take gigabytes). The movie says its size is damaged, in
// the picture code's log and in movtool, and no picture of that size is asked for.
TEST(DamagedSize, AFlippedMatrixBitIsToldAndNoPictureMade) {
    constexpr uint32_t kFlipped = 0x01010000;  // 257.0 in 16.16
    for (const bool alsoHeight : {false, true}) {
        movtest::ScratchFolder scratch;
        const std::string path = scratch.file("damaged.mov");
        Bytes bytes = movtest::readWholeFile(fixture("h264_aac_tc25.mov"));
        const size_t matrix = movtest::findAtom(bytes, "tkhd") + 48;
        movtest::putU32(bytes, matrix, kFlipped);
        if (alsoHeight)
            movtest::putU32(bytes, matrix + 16, kFlipped);
        movtest::writeWholeFile(path, bytes);
        const mov::Movie movie = openMovie(path);
        const QSize natural = av::naturalSize(movie);
        ASSERT_EQ(natural, QSize(160 * 257, alsoHeight ? 120 * 257 : 120));
        const std::string told = "The movie's size (" + std::to_string(natural.width()) + "×" +
                                 std::to_string(natural.height()) + ") is damaged";

        LogCapture log;
        av::FrameServices frames(movie);
        EXPECT_FALSE(frames.pictureAt(1.0));
        EXPECT_TRUE(log.messages.join("\n").contains(QString::fromStdString(told)))
            << log.messages.join("\n").toStdString();

        bool ok = true;
        const std::string out =
            movtest::runCommand(std::string(MOVTOOL) + " frame " + movtest::quoted(path) + " 1.0 " +
                                    movtest::quoted(scratch.file("out.png")) + " 2>&1",
                                &ok);
        EXPECT_FALSE(ok);
        EXPECT_NE(out.find(told), std::string::npos) << out;
        EXPECT_FALSE(std::filesystem::exists(scratch.file("out.png")));
    }
}

}  // namespace
