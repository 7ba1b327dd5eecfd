#include <gtest/gtest.h>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FlattenPlan.h"

namespace {

using namespace mov;

SampleDescription description(FourCC format, const Bytes& fields) {
    ByteWriter w;
    w.zeros(6);
    w.u16(1);  // data reference index
    w.bytes(fields);
    return {format, w.take()};
}

// A version 0 sound description: 16-bit samples.
SampleDescription pcmDescription(uint16_t channels) {
    ByteWriter w;
    w.u16(0), w.u16(0), w.u32(0);  // version, revision, vendor
    w.u16(channels), w.u16(16), w.u16(0), w.u16(0), w.u32(48000u << 16);
    return description(fourcc("twos"), w.take());
}

Track makeTrack(uint32_t id, FourCC type, uint32_t timeScale, std::string file) {
    Track t;
    t.header.trackId = id;
    t.media.handler.subtype = type;
    t.media.timeScale = timeScale;
    DataReference ref;
    ref.resolvedPath = std::move(file);
    t.media.dataReferences = {ref};
    return t;
}

// 20 fps video of `frames` samples of `frameSize` bytes, one sample per chunk, back to back.
Track video(uint32_t frames, uint32_t frameSize) {
    Track t = makeTrack(1, fourcc("vide"), 2500, "/media/video.mov");
    SampleTable& s = t.media.samples;
    s.descriptions = {description(fourcc("avc1"), Bytes(70, 0))};
    s.timeToSample = {{frames, 125}};
    s.sampleToChunk = {{1, 1, 1}};
    s.sampleCount = frames;
    s.constantSampleSize = frameSize;
    for (uint32_t i = 0; i < frames; ++i)
        s.chunkOffsets.push_back(uint64_t(i) * frameSize);
    return t;
}

// Stereo 16-bit sound counted in frames, in one-second chunks. The size table says 1 byte per
// sample, as old files do; the description's 4 bytes per frame is what counts.
Track sound(uint32_t seconds) {
    Track t = makeTrack(2, fourcc("soun"), 48000, "/media/sound.aiff");
    SampleTable& s = t.media.samples;
    s.descriptions = {pcmDescription(2)};
    s.timeToSample = {{48000 * seconds, 1}};
    s.sampleToChunk = {{1, 48000, 1}};
    s.sampleCount = 48000 * seconds;
    s.constantSampleSize = 1;
    for (uint32_t i = 0; i < seconds; ++i)
        s.chunkOffsets.push_back(1000 + uint64_t(i) * 48000 * 4);
    return t;
}

Movie movieOf(std::vector<Track> tracks) {
    Movie m;
    m.header.timeScale = 600;
    m.tracks = std::move(tracks);
    return m;
}

TEST(FlattenPlan, InterleavesHalfSecondChunksOfEveryTrackAndCopiesEachByteOnce) {
    Movie movie = movieOf({video(40, 1000), sound(2)});
    FlattenPlan plan;
    ASSERT_TRUE(planFlatten(movie, "/out/new.mov", plan));

    EXPECT_EQ(plan.sources.size(), 2u);
    EXPECT_EQ(plan.mediaBytes, 40u * 1000 + 2u * 48000 * 4);
    // Video in four half-second chunks; the sound keeps its one-second chunks (readers cut its
    // packets at chunk boundaries), each after the video of the slot it starts in.
    const SampleTable& v = plan.movie.tracks[0].media.samples;
    const SampleTable& a = plan.movie.tracks[1].media.samples;
    ASSERT_EQ(v.chunkOffsets.size(), 4u);
    ASSERT_EQ(a.chunkOffsets.size(), 2u);
    ASSERT_EQ(v.sampleToChunk.size(), 1u);
    EXPECT_EQ(v.sampleToChunk[0].samplesPerChunk, 10u);
    ASSERT_EQ(a.sampleToChunk.size(), 1u);
    EXPECT_EQ(a.sampleToChunk[0].samplesPerChunk, 48000u);
    const uint64_t videoChunk = 10 * 1000, soundChunk = 48000 * 4, start = plan.head.size();
    EXPECT_EQ(v.chunkOffsets, (std::vector<uint64_t>{start, start + videoChunk + soundChunk,
                                                     start + 2 * videoChunk + soundChunk,
                                                     start + 3 * videoChunk + 2 * soundChunk}));
    EXPECT_EQ(a.chunkOffsets,
              (std::vector<uint64_t>{start + videoChunk, start + 3 * videoChunk + soundChunk}));
    uint64_t copied = 0;
    for (const auto& c : plan.copies)
        copied += c.size;
    EXPECT_EQ(copied, plan.mediaBytes);
    // Every description now points at the one self reference.
    for (const auto& t : plan.movie.tracks) {
        ASSERT_EQ(t.media.dataReferences.size(), 1u);
        EXPECT_TRUE(t.media.dataReferences[0].isSelf());
        EXPECT_EQ(t.media.samples.descriptions[0].dataReferenceIndex(), 1);
        EXPECT_FALSE(t.media.samples.chunkOffsets64);
    }
}

TEST(FlattenPlan, UsesSixtyFourBitOffsetsPastFourGigabytes) {
    // 200 frames of 40 MB: 8 GB of media, planned without reading any of it.
    Movie movie = movieOf({video(200, 40'000'000)});
    FlattenPlan plan;
    ASSERT_TRUE(planFlatten(movie, "/out/big.mov", plan));
    const SampleTable& v = plan.movie.tracks[0].media.samples;
    EXPECT_TRUE(v.chunkOffsets64);
    EXPECT_GT(v.chunkOffsets.back(), 0xFFFFFFFFu);
    // 64-bit mdat header: size 1, 'mdat', then the size of the whole atom.
    ByteReader r(plan.head);
    r.skip(plan.head.size() - 16);
    EXPECT_EQ(r.u32(), 1u);
    EXPECT_EQ(r.u32(), fourcc("mdat"));
    EXPECT_EQ(r.u64(), plan.mediaBytes + 16);
    EXPECT_EQ(v.chunkOffsets.front(), plan.head.size());
}

TEST(FlattenPlan, ReportsMediaThatCannotBeFound) {
    Movie movie = movieOf({video(10, 100)});
    movie.tracks[0].media.dataReferences[0].resolvedPath.clear();
    FlattenPlan plan;
    EXPECT_EQ(planFlatten(movie, "/out/x.mov", plan).code, couldNotResolveDataRef);
    movie.tracks[0].media.dataReferences.clear();
    EXPECT_EQ(planFlatten(movie, "/out/x.mov", plan).code, badDataRefIndex);
}

}  // namespace
