#include <gtest/gtest.h>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FlattenPlan.h"
#include "platform/mov/PresentationIndex.h"
#include "platform/mov/ShownSamples.h"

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
Track video(uint32_t frames, uint32_t frameSize, uint32_t timeScale = 2500) {
    Track t = makeTrack(1, fourcc("vide"), timeScale, "/media/video.mov");
    SampleTable& s = t.media.samples;
    s.descriptions = {description(fourcc("avc1"), Bytes(70, 0))};
    s.timeToSample = {{frames, timeScale / 20}};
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

Edit edit(uint64_t duration, int64_t mediaTime) {
    return {duration, mediaTime, 0x10000};
}

std::vector<uint64_t> copiedOffsets(const FlattenPlan& plan) {
    std::vector<uint64_t> offsets;
    for (const auto& c : plan.copies)
        for (uint64_t at = c.offset; at < c.offset + c.size; at += 1000)
            offsets.push_back(at);
    return offsets;
}

TEST(FlattenPlan, CopiesOnlyTheSamplesTheEditsShowFromTheSyncSamplesTheyNeed) {
    // A sync sample every 10 frames; per-sample tables beside the modelled ones.
    Movie movie = movieOf({video(40, 1000)});
    Track& track = movie.tracks[0];
    SampleTable& table = track.media.samples;
    table.hasSyncTable = true;
    table.syncSamples = {1, 11, 21, 31};
    RawAtom sdtp{fourcc("sdtp"), {0, 0, 0, 0}};
    for (uint8_t i = 0; i < 40; ++i)
        sdtp.payload.push_back(i);
    table.kept.order = {fourcc("stsd"), fourcc("sdtp"), fourcc("cslg")};
    table.kept.unknown = {sdtp, {fourcc("cslg"), Bytes(24, 0)}};
    // Half a second of nothing; frames 25-29; frames 12-14; frames 26-27 once more.
    track.hasEditList = true;
    track.edits = {edit(300, -1), edit(150, 25 * 125), edit(90, 12 * 125), edit(60, 26 * 125)};
    track.header.duration = 600;

    FlattenPlan plan;
    ASSERT_TRUE(planFlatten(movie, "/out/cut.mov", plan));
    // Frames 10-14 and 20-29, each once, in their order.
    EXPECT_EQ(plan.mediaBytes, 15u * 1000);
    std::vector<uint64_t> expected;
    for (uint64_t frame : {10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})
        expected.push_back(frame * 1000);
    EXPECT_EQ(copiedOffsets(plan), expected);

    const Track& out = plan.movie.tracks[0];
    const SampleTable& t = out.media.samples;
    EXPECT_EQ(t.sampleCount, 15u);
    ASSERT_EQ(t.timeToSample.size(), 1u);
    EXPECT_EQ(t.timeToSample[0].count, 15u);
    EXPECT_EQ(t.syncSamples, (std::vector<uint32_t>{1, 6}));
    EXPECT_EQ(out.media.duration, 15u * 125);
    // Frames 10-14 now start at 0, frames 20-29 at 5 frames.
    EXPECT_EQ(out.edits,
              (std::vector<Edit>{edit(300, -1), edit(150, 10 * 125), edit(90, 2 * 125), edit(60, 11 * 125)}));
    EXPECT_EQ(out.header.duration, 600u);
    // The per-sample flags follow the samples; a table of composition bounds goes.
    ASSERT_EQ(t.kept.unknown.size(), 1u);
    EXPECT_EQ(t.kept.unknown[0].payload,
              (Bytes{0, 0, 0, 0, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(t.kept.order, (std::vector<FourCC>{fourcc("stsd"), fourcc("sdtp")}));
}

TEST(FlattenPlan, TracksThatShowNothingOrAllTheirMediaKeepEverySample) {
    const Track whole = video(40, 1000);
    Track withoutEdits = whole, emptyEdits = whole, allEdits = whole, disabled = whole;
    emptyEdits.hasEditList = allEdits.hasEditList = disabled.hasEditList = true;
    emptyEdits.edits = {edit(1200, -1)};
    allEdits.edits = {edit(300, -1), edit(1200, 0)};
    // A disabled track keeps what its edits show, for the user who enables it again.
    disabled.header.flags &= ~TrackHeader::Enabled;
    disabled.edits = {edit(60, 0)};
    // A timecode track's one sample covers every range shown.
    Track timecode = makeTrack(3, fourcc("tmcd"), 25, "/media/video.mov");
    timecode.media.samples.descriptions = {description(fourcc("tmcd"), Bytes(18, 0))};
    timecode.media.samples.timeToSample = {{1, 100}};
    timecode.media.samples.sampleToChunk = {{1, 1, 1}};
    timecode.media.samples.sampleCount = 1;
    timecode.media.samples.constantSampleSize = 4;
    timecode.media.samples.chunkOffsets = {64};
    timecode.hasEditList = true;
    timecode.edits = {edit(600, 40)};
    const struct {
        const Track& track;
        uint32_t samples;
    } cases[] = {{withoutEdits, 40}, {emptyEdits, 40}, {allEdits, 40}, {disabled, 2}, {timecode, 1}};
    for (const auto& c : cases) {
        Track cut = c.track;
        keepSamplesNeeded(cut, 600);
        EXPECT_EQ(cut.media.samples.sampleCount, c.samples);
        EXPECT_EQ(cut.edits, c.track.edits);
    }
}

// Decode order I0 P3 B1 B2, I4 P7 B5 B6, I8 P11 B9 B10 at 25 fps: a picture shows one frame
// after it decodes, P two frames later.
Track bFrames() {
    Track t = video(12, 1000, 2500);
    SampleTable& s = t.media.samples;
    s.timeToSample = {{12, 100}};
    for (int gop = 0; gop < 3; ++gop)
        for (int32_t offset : {100, 300, 0, 0})
            s.compositionOffsets.push_back({1, offset});
    s.hasSyncTable = true;
    s.syncSamples = {1, 5, 9};
    t.hasEditList = true;
    return t;
}

TEST(FlattenPlan, PicturesAfterACutNeverShowBeforeThoseBeforeItEnd) {
    // Picture 3 alone, then pictures 9 and 10.
    Track track = bFrames();
    track.edits = {edit(24, 400), edit(48, 1000)};
    keepSamplesNeeded(track, 600);
    const SampleTable& t = track.media.samples;
    // I0 P3 and I8 P11 B9 B10: P3 lasts until P3 has shown, so I8's run starts after it.
    EXPECT_EQ(t.sampleCount, 6u);
    EXPECT_EQ(t.syncSamples, (std::vector<uint32_t>{1, 3}));
    ASSERT_EQ(t.timeToSample.size(), 3u);
    EXPECT_EQ(t.timeToSample[1].count, 1u);
    EXPECT_EQ(t.timeToSample[1].delta, 300u);
    EXPECT_EQ(track.media.duration, 800u);
    EXPECT_EQ(track.edits, (std::vector<Edit>{edit(24, 400), edit(48, 600)}));
    const PresentationIndex shown(t);
    const struct {
        int64_t time;
        uint32_t sample;
    } expected[] = {{400, 1}, {499, 1}, {600, 4}, {699, 4}, {700, 5}, {799, 5}};
    for (const auto& e : expected)
        EXPECT_EQ(shown[*shown.shownAt(e.time)].sample, e.sample) << e.time;
}

// A damaged table where P3 lasts almost as long as a sample's duration can say: lasting on until
// it has shown would not fit, so the track keeps every sample.
TEST(FlattenPlan, ALastSampleThatCannotLastLongerKeepsTheTrackWhole) {
    Track track = bFrames();
    constexpr uint32_t kLong = 0xFFFFFFA0;  // 200 more would not fit
    track.media.samples.timeToSample = {{1, 100}, {1, kLong}, {10, 100}};
    track.media.duration = 1100 + uint64_t(kLong);
    track.edits = {edit(24, 400), edit(48, 900 + int64_t(kLong))};  // P3, then B9 and B10
    const std::vector<Edit> edits = track.edits;
    keepSamplesNeeded(track, 600);
    EXPECT_EQ(track.media.samples.sampleCount, 12u);
    ASSERT_EQ(track.media.samples.timeToSample.size(), 3u);
    EXPECT_EQ(track.media.samples.timeToSample[1].delta, kLong);
    EXPECT_EQ(track.edits, edits);
}

// 20 ms packets of compressed sound at 48 kHz, 100 bytes each, 10 to a chunk.
Track compressedSound() {
    Track t = makeTrack(2, fourcc("soun"), 48000, "/media/sound.m4a");
    SampleTable& s = t.media.samples;
    s.descriptions = {description(fourcc("mp4a"), Bytes(20, 0))};
    s.timeToSample = {{100, 960}};
    s.sampleToChunk = {{1, 10, 1}};
    s.sampleCount = 100;
    s.constantSampleSize = 100;
    for (uint32_t i = 0; i < 10; ++i)
        s.chunkOffsets.push_back(uint64_t(i) * 1000);
    t.hasEditList = true;
    return t;
}

TEST(FlattenPlan, SoundKeepsWhatItsDecoderNeedsBeforeARange) {
    const struct {
        const char* name;
        Track track;
        Edit shown;
        uint32_t samples;      // kept
        int64_t mediaTime;     // of the edit afterwards
        uint64_t firstOffset;  // of the first kept byte
    } cases[] = {
        // 0.3 s from packet 80 and a bit: the decoder primes itself from a second before.
        {"compressed", compressedSound(), edit(180, 80 * 960 + 10), 50 + 16, 50 * 960 + 10, 30 * 100},
        // 16-bit stereo counted in frames: half a second from 0.75 s, across its two chunks.
        {"uncompressed", sound(2), edit(300, 36000), 24000, 0, 1000 + 36000 * 4},
    };
    for (const auto& c : cases) {
        Movie movie = movieOf({c.track});
        movie.tracks[0].hasEditList = true;
        movie.tracks[0].edits = {c.shown};
        FlattenPlan plan;
        ASSERT_TRUE(planFlatten(movie, "/out/sound.mov", plan)) << c.name;
        const Track& out = plan.movie.tracks[0];
        EXPECT_EQ(out.media.samples.sampleCount, c.samples) << c.name;
        ASSERT_EQ(out.edits.size(), 1u);
        EXPECT_EQ(out.edits[0].mediaTime, c.mediaTime) << c.name;
        ASSERT_FALSE(plan.copies.empty());
        EXPECT_EQ(plan.copies.front().offset, c.firstOffset) << c.name;
    }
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
