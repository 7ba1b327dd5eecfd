// Joined movies keep one track of each kind: sources at other frame rates or media time scales
// go into the one video track, and the video keeps its link to the timecode. ffmpeg decodes
// and ffprobe reads the saved results.

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <regex>

#include "combine/Segments.h"
#include "combine/SourceChecks.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackTime.h"

namespace combine {
namespace {

using movtest::quoted;
using movtest::runCommand;

size_t videoTracks(const mov::Movie& movie) {
    size_t n = 0;
    for (const mov::Track& t : movie.tracks)
        n += mov::mediaType(t) == mov::fourcc("vide");
    return n;
}

struct RateCase {
    const char* name;
    std::string (*make)(const movtest::ScratchFolder& dir);  // the second source
};

// One codec and size as join_a.mov (H.264 160x120, 16-bit sound at 48 kHz), another rate.
std::string at2997(const movtest::ScratchFolder& dir) {
    const std::string out = dir.file("2997.mov");
    runCommand("ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=160x120:rate=30000/1001:duration=2 "
               "-f lavfi -i sine=f=440:r=48000:d=2 -c:v libx264 -preset veryfast -bf 0 -g 10 "
               "-pix_fmt yuv420p -c:a pcm_s16le -shortest " +
               quoted(out));
    return out;
}

// join_b.mov as another writer stores it: 25 fps in a media time scale of 30000.
std::string otherTimeScale(const movtest::ScratchFolder& dir) {
    const std::string out = dir.file("scale30000.mov");
    runCommand("ffmpeg -nostdin -v error -y -i " + quoted(movtest::fixture("join_b.mov")) +
               " -c copy -video_track_timescale 30000 " + quoted(out));
    return out;
}

void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class JoinRates : public testing::TestWithParam<RateCase> {};

TEST_P(JoinRates, EverySourceGoesIntoTheOneVideoTrack) {
    movtest::ScratchFolder dir;
    const std::string first = movtest::fixture("join_a.mov"), second = GetParam().make(dir);
    const mov::Movie a = movtest::openMovie(first), b = movtest::openMovie(second);
    ASSERT_NE(a.tracks[0].media.timeScale, b.tracks[0].media.timeScale);
    EXPECT_FALSE(SharingRefusal({&a, &b}));

    mov::Movie joined;
    size_t failed = 0;
    const mov::Status st = JoinSegments({{&a, {0, DurationSeconds(a)}}, {&b, {0, DurationSeconds(b)}}}, joined, failed);
    ASSERT_TRUE(st) << st.message;
    EXPECT_EQ(videoTracks(joined), 1u);

    const std::string reference = dir.file("reference.mov"), out = dir.file("joined.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(joined, reference));
    EXPECT_EQ(videoTracks(movtest::openMovie(reference)), 1u);
    // FFmpeg reads a track's samples from one file only: it judges the self-contained result.
    ASSERT_TRUE(mov::saveSelfContainedMovie(joined, out));
    std::vector<std::string> want = movtest::frameHashes(first);
    const std::vector<std::string> second_ = movtest::frameHashes(second);
    want.insert(want.end(), second_.begin(), second_.end());
    EXPECT_EQ(movtest::frameHashes(out), want);
}

INSTANTIATE_TEST_SUITE_P(Sources, JoinRates,
                         testing::Values(RateCase{"At2997", at2997}, RateCase{"OtherTimeScale", otherTimeScale}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JoinRates, TimeScalesWithoutACommonOneAreRefusedAtStep2) {
    mov::Movie a = movtest::openMovie(movtest::fixture("join_a.mov"));
    mov::Movie b = a;
    a.tracks[0].media.timeScale = 90001;
    b.tracks[0].media.timeScale = 100003;
    const std::optional<QString> refusal = SharingRefusal({&a, &b});
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->contains(QStringLiteral("Track 1 of Movie 2"))) << refusal->toStdString();
    EXPECT_TRUE(refusal->contains(QStringLiteral("90001 and 100003 have no common time scale")))
        << refusal->toStdString();
}

// Ranges of a movie with a timecode track, joined through the general path (not whole movies).
TEST(JoinTimecode, TheVideoKeepsItsLinkToTheTimecode) {
    const mov::Movie source = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    mov::Movie joined;
    size_t failed = 0;
    ASSERT_TRUE(JoinSegments({{&source, {0.4, 2.0}}, {&source, {1.0, 3.0}}}, joined, failed));
    ASSERT_EQ(joined.tracks.size(), 3u);
    const mov::Track& video = joined.tracks[0];
    ASSERT_EQ(video.references.size(), 1u);
    EXPECT_EQ(video.references[0].type, mov::fourcc("tmcd"));
    ASSERT_EQ(video.references[0].trackIds.size(), 1u);
    const mov::Track* timecode = mov::trackWithId(joined, video.references[0].trackIds[0]);
    ASSERT_TRUE(timecode);
    EXPECT_EQ(mov::mediaType(*timecode), mov::fourcc("tmcd"));

    movtest::ScratchFolder dir;
    const std::string out = dir.file("joined.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(joined, out));
    const std::string tag = runCommand("ffprobe -v error -enable_drefs 1 -select_streams v:0 -show_entries "
                                       "stream_tags=timecode -of csv=p=0 " +
                                       quoted(out));
    // FFmpeg reads the timecode's value from the movie's own file only; the tag shows the link.
    EXPECT_TRUE(std::regex_match(tag, std::regex("\\d\\d:\\d\\d:\\d\\d:\\d\\d\\n"))) << tag;
}

}  // namespace
}  // namespace combine
