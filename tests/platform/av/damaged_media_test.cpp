// Damaged movies that open: each case is a fixture with one fault that the movie reader lets
// through, named after it (most were found by the fuzzer of a whole open). Drawing, mixing,
// stepping and saving it must neither crash nor use memory without bound (the tests run under the
// sanitizers), must report what went wrong, and must leave the file as it was.
#include <gtest/gtest.h>

#include <functional>

#include "AudioTestSupport.h"
#include "UserPath.h"
#include "VideoTestSupport.h"

namespace {

using mov::Bytes;

struct DamagedMedia {
    const char* name;
    const char* fixture;
    std::function<void(Bytes&)> damage;
    bool selfContainedSaves;  // whether the samples it needs can still be copied
};

std::ostream& operator<<(std::ostream& os, const DamagedMedia& d) {
    return os << d.name;
}

// The 4-byte field `offset` bytes into the `occurrence`-th atom `type`, set to `value`.
std::function<void(Bytes&)> field(const char (&type)[5], int occurrence, size_t offset, uint32_t value) {
    return [&type, occurrence, offset, value](Bytes& file) {
        movtest::putU32(file, movtest::findAtom(file, type, occurrence) + offset, value);
    };
}

const DamagedMedia kCases[] = {
    {"video_sample_size_past_the_end", "iso.mp4", field("stsz", 0, 20, 0xFFFFFF00), false},
};

class DamagedMovie : public testing::TestWithParam<DamagedMedia> {};

TEST_P(DamagedMovie, IsUsedWithoutHarmAndReports) {
    const DamagedMedia& d = GetParam();
    movtest::ScratchFolder scratch;
    const std::string path = scratch.file("damaged.mov");
    Bytes bytes = movtest::readWholeFile(fixture(d.fixture));
    d.damage(bytes);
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
