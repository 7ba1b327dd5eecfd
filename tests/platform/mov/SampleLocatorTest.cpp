// SampleLocator against ffprobe's packets: place, size, times and sync flags of every sample.
#include <gtest/gtest.h>

#include "FileTools.h"
#include "MoovBuilder.h"
#include "MovieAtomFixtures.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/SampleLocator.h"

using namespace mov;

namespace {

// Pairs the model under test with the packets expected of it. Both come from the same fixture, so
// packets can be compared with the samples of the first track.
struct Probed {
    Movie movie;
    std::vector<movtest::ProbeSection> packets;
};

// The first track's model and ffprobe's packets of the first stream, edit lists ignored so that
// times are the media's own.
Probed probe(const std::string& name) {
    Probed p;
    const std::string path = movtest::fixture(name);
    const Bytes atom = movtest::movieAtomOf(movtest::readWholeFile(path));
    // A failure here is recorded without stopping, since gtest's ASSERT macros need a function
    // returning void. Callers therefore check that there are tracks before they index them.
    Status status = readMovieAtom(atom.data(), atom.size(), p.movie);
    EXPECT_TRUE(status.ok()) << status.message;
    p.packets = movtest::ffprobe(path,
                                 "-ignore_editlist 1 -select_streams 0 -show_entries "
                                 "packet=pos,size,dts,pts,duration,flags");
    return p;
}

// A missing key or a value that is not a number throws, so an absent field cannot pass as zero.
uint64_t number(const movtest::ProbeSection& s, const char* key) {
    return std::stoull(s.at(key));
}

TEST(SampleLocator, FindsEveryPacketOfTheBFrameMovie) {
    Probed p = probe("h264_bframes.mov");
    ASSERT_FALSE(p.movie.tracks.empty());
    const SampleTable& table = p.movie.tracks[0].media.samples;
    ASSERT_FALSE(table.compositionOffsets.empty()) << "the fixture should have composition offsets";
    SampleLocator locator(table);
    // Has to stop the test on a mismatch, because the loop indexes the packets by sample number.
    ASSERT_EQ(locator.count(), p.packets.size());
    for (uint32_t i = 0; i < locator.count(); ++i) {
        SCOPED_TRACE("sample " + std::to_string(i));
        const auto& packet = p.packets[i];
        const SampleLocation where = locator.locate(i);
        EXPECT_EQ(where.offset, number(packet, "pos"));
        EXPECT_EQ(where.size, number(packet, "size"));
        EXPECT_EQ(where.descriptionIndex, 1u);
        EXPECT_EQ(locator.decodeTime(i), number(packet, "dts"));
        // Summed as signed numbers, so that a negative composition offset would not wrap.
        EXPECT_EQ(int64_t(locator.decodeTime(i)) + locator.compositionOffset(i),
                  int64_t(number(packet, "pts")));
        EXPECT_EQ(locator.duration(i), number(packet, "duration"));
        EXPECT_EQ(locator.isSync(i), packet.at("flags")[0] == 'K');
        // Looking up a sample's own start must give that sample back, not the one ending there.
        EXPECT_EQ(locator.sampleAtDecodeTime(locator.decodeTime(i)), i);
    }
}

// FFmpeg hands out PCM in packets of many samples; each packet starts where its first sample is
// and holds the bytes of the samples it lasts.
TEST(SampleLocator, FindsEveryPacketOfThePcmMovie) {
    Probed p = probe("sound_only.mov");
    ASSERT_FALSE(p.movie.tracks.empty());
    const SampleTable& table = p.movie.tracks[0].media.samples;
    SampleLocator locator(table);
    ASSERT_FALSE(p.packets.empty());
    uint64_t samplesInPackets = 0;
    for (const auto& packet : p.packets) {
        SCOPED_TRACE("packet at " + packet.at("pos"));
        const uint32_t first = locator.sampleAtDecodeTime(number(packet, "dts"));
        // Used as a count of samples, which holds while each sample lasts one unit of the media's
        // time scale.
        const uint32_t samples = uint32_t(number(packet, "duration"));
        EXPECT_EQ(locator.decodeTime(first), number(packet, "dts"));
        EXPECT_EQ(locator.locate(first).offset, number(packet, "pos"));
        const SampleLocation last = locator.locate(first + samples - 1);
        // From the first sample's start to the last one's end; this equals the packet's size only
        // if its samples lie together in the file.
        EXPECT_EQ(last.offset + last.size - locator.locate(first).offset, number(packet, "size"));
        EXPECT_TRUE(locator.isSync(first));
        samplesInPackets += samples;
    }
    EXPECT_EQ(samplesInPackets, locator.count());
    // A time far past the end gives the last sample.
    EXPECT_EQ(locator.sampleAtDecodeTime(uint64_t(1) << 40), locator.count() - 1);
}

// Runs of zero length and empty chunks are legal and must not shift later samples.
TEST(SampleLocator, SkipsEmptyRunsAndChunks) {
    SampleTable t;
    t.descriptions.resize(2);
    // Pairs of count and duration: samples start at 0, 10, 20 and 25, and the run of no samples
    // adds none of its 99.
    t.timeToSample = {{2, 10}, {0, 99}, {2, 5}};
    // First chunk, samples per chunk, description, with chunks counted from one. Samples 0 and 1
    // fill the chunk at 100, the second chunk holds none, and samples 2 and 3 start at 300 and 300
    // + 3.
    t.sampleToChunk = {{1, 2, 1}, {2, 0, 1}, {3, 2, 2}};
    t.chunkOffsets = {100, 200, 300};
    t.sampleSizes = {1, 2, 3, 4};
    t.sampleCount = 4;
    ASSERT_TRUE(validateSampleTable(t).ok());
    SampleLocator locator(t);
    const uint64_t offsets[] = {100, 101, 300, 303};
    const uint64_t times[] = {0, 10, 20, 25};
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(locator.locate(i).offset, offsets[i]);
        EXPECT_EQ(locator.decodeTime(i), times[i]);
    }
    // The location counts chunks from zero, so the table's third chunk is 2, while descriptions
    // still count from one.
    EXPECT_EQ(locator.locate(2).chunk, 2u);
    EXPECT_EQ(locator.locate(3).descriptionIndex, 2u);
    // Sample 2 lasts from 20 up to 25, so 24 is its last unit.
    EXPECT_EQ(locator.sampleAtDecodeTime(24), 2u);
}

}  // namespace
