// Damaged movies that open: each case is a fixture with one fault that the movie reader lets
// through, named after it (most were found by the fuzzer of a whole open). Drawing, mixing,
// stepping and saving it must neither crash nor use memory without bound (the tests run under the
// sanitizers), must report what went wrong, and must leave the file as it was.
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "UserPath.h"
#include "VideoTestSupport.h"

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
    bool selfContainedSaves;  // whether the samples it needs can still be copied
};

std::ostream& operator<<(std::ostream& os, const DamagedMedia& d) {
    return os << d.name;
}

// Offsets in the sample tables: 'stts' entries start at 16 (count, then duration), 'stsz' sizes at 20.
const DamagedMedia kCases[] = {
    {"video_sample_size_past_the_end", "iso.mp4", {{"stsz", 0, 20, 0xFFFFFF00}}, false},
    // Its silence would fill the sound's duration: the mix takes only what it asked for.
    {"unreadable_sound_sample_of_endless_duration",
     "h264_aac_tc25.mov",
     {{"stts", 1, 20, 0xFFFFFFF0}, {"stsz", 1, 20, 0xFFFFFF00}},
     false},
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

    LogCapture pictureMessages;
    audiotest::SoundErrorCapture soundMessages;
    const avtest::SavedCopies saved = avtest::useAsAUserWould(movie, scratch.path());

    EXPECT_FALSE(pictureMessages.messages.empty() && soundMessages.messages.empty());
    EXPECT_EQ(saved.selfContained.ok(), d.selfContainedSaves) << saved.selfContained.message;
    if (!saved.selfContained) {
        EXPECT_FALSE(saved.selfContained.message.empty());
    }
    EXPECT_TRUE(saved.reference) << saved.reference.message;  // a reference copies no sample
    EXPECT_EQ(movtest::readWholeFile(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedMovie, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
