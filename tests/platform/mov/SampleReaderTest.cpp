// SampleReader: bytes as ffprobe places them, and a reader that lives through edits of the model.
#include "platform/mov/SampleReader.h"

#include <gtest/gtest.h>

#include <sstream>

#include "FileTools.h"
#include "platform/mov/EditList.h"

namespace {

using namespace mov;

// The bytes of every packet of one stream, cut from the file where ffprobe says they are.
std::vector<Bytes> probedPackets(const std::string& name, int stream) {
    const std::string path = movtest::fixture(name);
    const Bytes file = movtest::readWholeFile(path);
    std::istringstream lines(
        movtest::runCommand("ffprobe -v error -select_streams " + std::to_string(stream) +
                            " -show_entries packet=pos,size -of compact=p=0 " + movtest::quoted(path)));
    std::vector<Bytes> packets;
    std::string line;
    while (std::getline(lines, line)) {
        const size_t size = line.find("size="), pos = line.find("pos=");
        if (size == std::string::npos || pos == std::string::npos)
            continue;  // the blank line after a packet with side data
        const int64_t from = std::stoll(line.substr(pos + 4)), length = std::stoll(line.substr(size + 5));
        packets.emplace_back(file.begin() + from, file.begin() + from + length);
    }
    return packets;
}

TEST(SampleReader, ReadsEveryPacketOfTwoTracksInTurn) {
    const Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    ASSERT_GE(movie.tracks.size(), 2u);
    const std::vector<Bytes> video = probedPackets("h264_aac_tc25.mov", 0);
    const std::vector<Bytes> sound = probedPackets("h264_aac_tc25.mov", 1);
    ASSERT_EQ(video.size(), movie.tracks[0].media.samples.sampleCount);
    ASSERT_EQ(sound.size(), movie.tracks[1].media.samples.sampleCount);
    SampleReader reader;
    Bytes out;
    for (uint32_t n = 0; n < std::max(video.size(), sound.size()); ++n) {
        if (n < video.size()) {
            ASSERT_TRUE(reader.read(movie.tracks[0], n, out));
            ASSERT_EQ(out, video[n]) << "video sample " << n;
        }
        if (n < sound.size()) {
            ASSERT_TRUE(reader.read(movie.tracks[1], n, out));
            ASSERT_EQ(out, sound[n]) << "sound sample " << n;
        }
    }
    EXPECT_EQ(reader.read(movie.tracks[0], uint32_t(video.size()), out).code, invalidSampleNum);
}

TEST(SampleReader, FollowsSamplesSharedInByAnEdit) {
    Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    const Movie other = movtest::openMovie(movtest::fixture("h264_bframes.mov"));
    Track& track = movie.tracks[0];
    const uint32_t before = track.media.samples.sampleCount;
    SampleReader reader;
    Bytes out;
    ASSERT_TRUE(reader.read(track, before - 1, out));
    const Bytes lastBefore = out;

    const Track& source = other.tracks[0];
    ASSERT_TRUE(insertTrackSegment(other, source, 0, int64_t(other.header.duration), movie, track, 0));
    ASSERT_EQ(track.media.samples.sampleCount, before + source.media.samples.sampleCount);

    const std::vector<Bytes> shared = probedPackets("h264_bframes.mov", 0);
    for (uint32_t n = 0; n < shared.size(); ++n) {
        ASSERT_TRUE(reader.read(track, before + n, out)) << n;
        ASSERT_EQ(out, shared[n]) << "shared sample " << n;
    }
    ASSERT_TRUE(reader.read(track, before - 1, out));
    EXPECT_EQ(out, lastBefore);
}

TEST(SampleReader, FollowsATrackThatMovedAndATableThatBroke) {
    Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    SampleReader reader;
    Bytes first, out;
    ASSERT_TRUE(reader.read(movie.tracks[0], 5, first));

    // The tracks move to new memory: the old table is gone, so its locator must not be used.
    movie.tracks.reserve(movie.tracks.capacity() + 1);
    ASSERT_TRUE(reader.read(movie.tracks[0], 5, out));
    EXPECT_EQ(out, first);

    // A table whose sizes no longer agree with its count is refused, not read past its end.
    SampleTable& table = movie.tracks[0].media.samples;
    table.sampleSizes.resize(table.sampleSizes.size() / 2);
    EXPECT_EQ(reader.read(movie.tracks[0], table.sampleCount - 1, out).code, invalidSampleTable);
}

// A sample size from a damaged table is not believed before the file is seen to hold it: a read
// of a sample that would end past the file is an error that allocates nothing of that size.
TEST(SampleReader, ASampleEndingPastTheFileIsAnErrorWithoutAllocatingIt) {
    Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    SampleTable& table = movie.tracks[0].media.samples;
    ASSERT_FALSE(table.sampleSizes.empty());
    table.sampleSizes[0] = 0xFFFFFF00;
    SampleReader reader;
    Bytes out;
    EXPECT_EQ(reader.read(movie.tracks[0], 0, out).code, eofErr);
    EXPECT_LT(out.capacity(), 1u << 20);
}

}  // namespace
