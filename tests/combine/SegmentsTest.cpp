// Joining segments of three movies: the working movie's edit lists play exactly each range, also
// where IN or OUT lies between sync samples.

#include <gtest/gtest.h>

#include <cmath>

#include "combine/Segments.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/TrackTime.h"

namespace combine {
namespace {

struct Joined {
    std::vector<mov::Movie> sources;
    mov::Movie movie;
};

Joined Join(const std::vector<InOut>& points) {
    Joined joined;
    for (const char* name : {"join_a.mov", "join_b.mov", "join_c.mov"})
        joined.sources.push_back(movtest::openMovie(movtest::fixture(name)));
    std::vector<Segment> segments;
    for (size_t i = 0; i < points.size(); ++i)
        segments.push_back({&joined.sources[i % 3], points[i]});
    size_t failed = 99;
    const mov::Status status = JoinSegments(segments, joined.movie, failed);
    EXPECT_TRUE(status) << status.message << " at " << failed;
    return joined;
}

const mov::Track& TrackOf(const mov::Movie& movie, const char (&type)[5]) {
    for (const mov::Track& t : movie.tracks)
        if (mov::mediaType(t) == mov::fourcc(type))
            return t;
    throw std::runtime_error("no such track");
}

// Each point becomes the frame boundary nearest to it, held inside the movie; the times are
// exact fractions of a second (units over scale), compared here as frames of 1/25 s.
TEST(Segments, PointsBecomeTheNearestFrameBoundaries) {
    const mov::Movie a = movtest::openMovie(movtest::fixture("join_a.mov"));
    ASSERT_EQ(a.header.timeScale, 1000u);
    const struct {
        InOut points;
        int64_t in, out;  // frames
    } cases[] = {
        {{0.52, 2.36}, 13, 59}, {{-1, 2}, 0, 50},    {{3, 9}, 75, 100},
        {{2, 1}, 50, 50},       {{5, 6}, 100, 100},  {{1.0004, 1.0006}, 25, 25},
        {{0.539, 0.541}, 13, 14}, {{0.06, 0.0601}, 1, 2},
    };
    for (const auto& c : cases) {
        const SegmentTimes times = FrameTimes(a, c.points);
        EXPECT_EQ(times.in * 25, c.in * times.timeScale) << c.points.in;
        EXPECT_EQ(times.out * 25, c.out * times.timeScale) << c.points.out;
    }
    // Without a video track the points stay in the movie's units.
    const mov::Movie sound = movtest::openMovie(movtest::fixture("sound_only.mov"));
    const SegmentTimes times = FrameTimes(sound, {1.0004, 1.0006});
    EXPECT_EQ(times.timeScale, sound.header.timeScale);
    EXPECT_EQ(times.in, std::llround(1.0004 * sound.header.timeScale));
    EXPECT_EQ(times.out, std::llround(1.0006 * sound.header.timeScale));
}

// A movie counted in milliseconds cannot hold frames of 1001/30000 s or 1001/24000 s: the
// joined movie takes a scale that does, and its edits show exactly the frames the points
// stepped to (the IN/OUT point window gives the first millisecond of a frame).
TEST(Segments, CutsAtFractionalRatesAreExact) {
    const struct {
        const char *file, *second;
        uint32_t rate;  // frames per 1001 s
        uint32_t scale;
    } cases[] = {{"cut_2997.mov", "cut_2997.mp4", 30000, 30000}, {"cut_23976.mov", "cut_23976.mp4", 24000, 24000}};
    for (const auto& c : cases) {
        const mov::Movie source = movtest::openMovie(movtest::fixture(c.file));
        const mov::Movie second = movtest::openMovie(movtest::fixture(c.second));
        ASSERT_EQ(source.header.timeScale, 1000u) << c.file;
        const auto stepped = [&](int frame) { return std::ceil(frame * 1001.0 * 1000 / c.rate) / 1000; };
        for (const InOut& points : {InOut{stepped(7), stepped(13)}, InOut{7 * 1001.0 / c.rate, 13 * 1001.0 / c.rate}}) {
            mov::Movie joined;
            size_t failed = 0;
            ASSERT_TRUE(JoinSegments({{&source, points}, {&second, {stepped(30), stepped(31)}}}, joined, failed));
            EXPECT_EQ(joined.header.timeScale, c.scale) << c.file;
            const mov::Track& video = TrackOf(joined, "vide");
            const int64_t frame = 1001 * int64_t(video.media.timeScale) / c.rate;
            const int64_t unit = 1001 * int64_t(c.scale) / c.rate;
            const std::vector<mov::Edit> want = {{uint64_t(6 * unit), 7 * frame, 0x10000},
                                                 {uint64_t(unit), (int64_t(TrackOf(source, "vide").media.samples.sampleCount) + 30) * frame, 0x10000}};
            EXPECT_EQ(mov::effectiveEdits(joined, video), want) << c.file << " " << points.in;
            EXPECT_EQ(joined.header.duration, uint64_t(7 * unit)) << c.file;
        }
    }
}

// IN of the first and third source between sync samples (a sync sample every 10 frames), IN of
// the second on one; OUT always between.
TEST(Segments, EachRangeBecomesOneEditOfExactlyItsMedia) {
    const Joined joined = Join({{0.52, 2.36}, {1.20, 3.00}, {0.12, 1.72}});
    const mov::Movie& m = joined.movie;
    EXPECT_EQ(m.header.timeScale, 1000u);
    EXPECT_EQ(m.header.duration, 1840u + 1800u + 1600u);
    ASSERT_EQ(m.tracks.size(), 2u);

    const mov::Track& video = TrackOf(m, "vide");
    const uint32_t v = video.media.timeScale;
    ASSERT_EQ(v, 12800u);
    const std::vector<mov::Edit> videoEdits = mov::effectiveEdits(m, video);
    // Every source's samples follow the ones before in the one media: the second segment's media
    // times are counted after the first source's 100 frames.
    const int64_t frame = v / 25;
    const std::vector<mov::Edit> wantVideo = {
        {1840, 13 * frame, 0x10000}, {1800, (100 + 30) * frame, 0x10000}, {1600, (200 + 3) * frame, 0x10000}};
    EXPECT_EQ(videoEdits, wantVideo);
    EXPECT_EQ(video.media.samples.sampleCount, 300u);

    const mov::Track& sound = TrackOf(m, "soun");
    ASSERT_EQ(sound.media.timeScale, 48000u);
    const std::vector<mov::Edit> wantSound = {
        {1840, 24960, 0x10000}, {1800, 192000 + 57600, 0x10000}, {1600, 2 * 192000 + 5760, 0x10000}};
    EXPECT_EQ(mov::effectiveEdits(m, sound), wantSound);
}

TEST(Segments, TheSamplesStayInTheSourceFiles) {
    const Joined joined = Join({{0, 1}, {0, 1}, {0, 1}});
    const mov::Track& video = TrackOf(joined.movie, "vide");
    ASSERT_EQ(video.media.dataReferences.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(video.media.dataReferences[i].resolvedPath, joined.sources[i].path);
}

TEST(Segments, AnEmptySegmentAddsNothingAndTheOrderIsKept) {
    const Joined joined = Join({{2, 2}, {0.4, 0.8}, {1, 1.2}});
    const mov::Track& video = TrackOf(joined.movie, "vide");
    const int64_t frame = 512;
    const std::vector<mov::Edit> want = {{400, 10 * frame, 0x10000}, {200, (100 + 25) * frame, 0x10000}};
    EXPECT_EQ(mov::effectiveEdits(joined.movie, video), want);
    EXPECT_EQ(joined.movie.header.duration, 600u);
}

TEST(Segments, AMissingMovieIsAFailureThatNamesItsSegment) {
    const mov::Movie a = movtest::openMovie(movtest::fixture("join_a.mov"));
    mov::Movie joined;
    joined.header.duration = 77;
    size_t failed = 0;
    const mov::Status status = JoinSegments({{&a, {0, 1}}, {nullptr, {0, 1}}}, joined, failed);
    EXPECT_FALSE(status);
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(joined.header.duration, 77u);
}

}  // namespace
}  // namespace combine
