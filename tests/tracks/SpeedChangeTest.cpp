// Scaling a whole movie to a new speed on the engine's model of real fixtures, and counting
// its frames.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/mov/EditList.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/TrackTime.h"
#include "tracks/FrameCount.h"
#include "tracks/SpeedChange.h"

namespace {

using Reason = tracks::SpeedRefusal::Reason;

// Tracks are numbered from 1, and the result of trackAt is dereferenced unchecked, so the track
// must exist. The span runs from the start of the movie and so includes the track's offset. It is
// made signed so it can be compared with the results of llround.
int64_t span(const mov::Movie& movie, size_t track) {
    return int64_t(mov::trackTimeDuration(*mov::trackAt(movie, track)));
}
int64_t offset(const mov::Movie& movie, size_t track) {
    return int64_t(mov::trackOffset(movie, *mov::trackAt(movie, track)));
}

// Gives advance() the same budget again and again until it reports that nothing is left. The
// default of 7 divides none of the fixtures' frame counts, so the last slice is a partial one: 100
// frames are 14 full slices and 2 frames over.
int64_t countAll(const mov::Movie& movie, int64_t budget = 7) {
    tracks::FrameCount count(movie);
    // The body is empty because advance() does the counting in the condition. It returns true as
    // long as frames remain.
    while (count.advance(budget)) {
    }
    return count.count();
}

// Each fixture is counted twice, in slices of 7 and with a budget larger than the whole movie. The
// total must not depend on how the work is sliced. A movie without video counts as 0 frames and
// still ends the loop.
TEST(FrameCountTest, CountsTheFramesOfEveryFixturesVideo) {
    const std::pair<const char*, int64_t> cases[] = {{"h264_aac_tc25.mov", 100},
                                                     {"h264_bframes.mov", 75},
                                                     {"mjpeg_pcm_2997df.mov", 90},
                                                     {"video_23976.mov", 72},
                                                     {"sound_only.mov", 0}};
    for (const auto& [fixture, frames] : cases) {
        const mov::Movie movie = movtest::openMovie(movtest::fixture(fixture));
        EXPECT_EQ(countAll(movie), frames) << fixture;
        EXPECT_EQ(countAll(movie, 1000000), frames) << fixture;
    }
}

TEST(FrameCountTest, CountsWhatTheEditsShowAndGoesInSlices) {
    mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    mov::Track& video = *mov::trackAt(movie, 1);
    // Movie units per frame at 25 fps. This fixture has 1000 units a second, so a frame is 40
    // units and the division leaves no remainder; otherwise the cut below would miss the frame
    // boundaries.
    const int64_t frame = int64_t(mov::movieTimeScale(movie)) / 25;
    // Half a second cut out of the middle, an offset of one second: 88 frames show.
    ASSERT_TRUE(mov::deleteTrackSegment(movie, video, frame * 50, frame * 12));
    // The empty stretch before the video holds no frames, so the offset must not change the total:
    // 100 - 12 = 88.
    ASSERT_TRUE(mov::setTrackOffset(movie, video, frame * 25));
    tracks::FrameCount count(movie);
    EXPECT_TRUE(count.advance(50));
    EXPECT_EQ(count.count(), 50);
    // The second slice finds only 38 frames for its budget of 50, so it reports the end.
    EXPECT_FALSE(count.advance(50));
    EXPECT_EQ(count.count(), 88);
    EXPECT_TRUE(count.finished());
}

// The factor is old rate over new rate, 2 at 12.5 fps and 0.5 at 50 fps. Offsets must scale with
// it too, or sound and picture would drift apart.
TEST(SpeedPlanTest, HalfAndDoubleSpeedScaleEverySpanWithItsOffset) {
    for (const double newfps : {12.5, 50.0}) {
        mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
        const uint32_t scale = mov::movieTimeScale(movie);
        ASSERT_TRUE(
            mov::setTrackOffset(movie, *mov::trackAt(movie, 2), scale / 2));  // sound half a second late
        mov::setTrackEnabled(*mov::trackAt(movie, 3), false);
        // Taken after the offset is set, so the sound's span holds both parts: 4000 + 500 = 4500
        // units, which become 9000 at half speed and 2250 at double speed.
        std::vector<int64_t> before;
        for (size_t t = 1; t <= 3; ++t)
            before.push_back(span(movie, t));
        const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, 100, newfps);
        ASSERT_TRUE(planned.plan) << newfps;
        EXPECT_DOUBLE_EQ(planned.plan->factor, 25 / newfps);
        // ApplySpeedPlan returns a failure or nothing, so an empty result means success.
        EXPECT_FALSE(tracks::ApplySpeedPlan(movie, *planned.plan));
        const double f = 25 / newfps;
        for (size_t t = 1; t <= 3; ++t)
            EXPECT_EQ(span(movie, t), std::llround(double(before[t - 1]) * f)) << t;
        EXPECT_EQ(offset(movie, 2), std::llround(scale / 2 * f));
        EXPECT_TRUE(mov::trackEnabled(*mov::trackAt(movie, 1)));
        EXPECT_FALSE(mov::trackEnabled(*mov::trackAt(movie, 3)));  // the user's choice stays
        // The late sound track ends last and therefore sets the length of the movie.
        EXPECT_EQ(mov::movieTimeDuration(movie), uint64_t(span(movie, 2)));
        EXPECT_EQ(countAll(movie), 100);  // every frame still shows
        // At half speed the video lasts 8000 units, which is 8 seconds: 100 / 8 = 12.5 fps.
        EXPECT_EQ(tracks::FrameRateAfter(100, planned.plan->newVideoSpan, scale,
                                         int32_t(mov::trackAt(movie, 1)->media.timeScale)),
                  float(newfps));
    }
}

// Track headers that claim more or less than the edits, as other writers store them: the
// speed comes from the edits, and every track is scaled whole, into as many edits as before.
TEST(SpeedPlanTest, TracksWhoseHeadersDisagreeWithTheirEditsScaleWhole) {
    // The edits of this fixture last 4000 units. The headers are set above or below that, so code
    // that trusted them would get another factor: a video of 3960 units would seem to run at about
    // 25.25 fps instead of 25.
    const struct {
        const char* name;
        uint32_t videoHeader, soundHeader, movieHeader;
    } cases[] = {{"SoundLonger", 4000, 4019, 4019}, {"BothShorter", 3960, 3980, 3980}};
    for (const auto& c : cases) {
        movtest::ScratchFolder dir;
        mov::Bytes file = movtest::readWholeFile(movtest::fixture("h264_aac_tc25.mov"));
        // In a version 0 tkhd the duration lies 28 bytes from the start of the atom: 8 bytes of
        // size and type, then five 4-byte fields. In mvhd it is at 24. The last argument of
        // findAtom counts from 0, so 0 and 1 are tracks 1 and 2.
        movtest::putU32(file, movtest::findAtom(file, "tkhd", 0) + 28, c.videoHeader);
        movtest::putU32(file, movtest::findAtom(file, "tkhd", 1) + 28, c.soundHeader);
        movtest::putU32(file, movtest::findAtom(file, "mvhd") + 24, c.movieHeader);
        movtest::writeWholeFile(dir.file("patched.mov"), file);
        mov::Movie movie = movtest::openMovie(dir.file("patched.mov"));

        const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, countAll(movie), 20);
        ASSERT_TRUE(planned.plan) << c.name;
        // 25 fps from the edits over the new 20 fps gives 1.25, and 4000 * 1.25 is the 5000
        // expected of every track below.
        EXPECT_DOUBLE_EQ(planned.plan->factor, 1.25) << c.name;
        EXPECT_FALSE(tracks::ApplySpeedPlan(movie, *planned.plan)) << c.name;
        for (size_t t = 1; t <= 3; ++t) {
            EXPECT_EQ(span(movie, t), 5000) << c.name << " track " << t;
            // If a track were scaled only up to the length in its header, the rest would need an
            // edit of its own and this count would rise.
            EXPECT_EQ(mov::trackAt(movie, t)->edits.size(), 1u) << c.name << " track " << t;
        }
        EXPECT_EQ(mov::movieTimeDuration(movie), 5000u) << c.name;
    }
}

TEST(SpeedPlanTest, TheExampleOfAMovieCountedAt24Fps) {
    // A video of 2400 frames over 60000 units at 600 and a sound track 600 units late.
    mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    // With 600 units a second the edits of 60000 units last 100 seconds, so 2400 frames make 24
    // fps and the factor is 24 / 25 = 0.96. The edit's last value, 0x10000, is rate 1 in 16.16
    // fixed point.
    movie.header.timeScale = 600;
    for (size_t t = 1; t <= 2; ++t)
        mov::replaceEdits(movie, *mov::trackAt(movie, t), {{60000, 0, 0x10000}});
    ASSERT_TRUE(mov::setTrackOffset(movie, *mov::trackAt(movie, 2), 600));
    // Drops the third track so that the plan holds just the video and the sound.
    movie.tracks.pop_back();
    const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, 2400, 25);
    ASSERT_TRUE(planned.plan);
    EXPECT_DOUBLE_EQ(planned.plan->factor, 0.96);
    ASSERT_EQ(planned.plan->tracks.size(), 2u);
    EXPECT_EQ(planned.plan->tracks[0].newSpan, 57600);
    // The old span includes the offset, 60000 + 600, and is scaled as one: 60600 * 0.96 = 58176.
    EXPECT_EQ(planned.plan->tracks[1].oldSpan, 60600);
    EXPECT_EQ(planned.plan->tracks[1].newSpan, 58176);
}

// One call that must be refused. The track is 0 when the refusal concerns no single track,
// otherwise its number counted from 1.
struct Refused {
    int64_t frames;
    double newfps;
    Reason reason;
    size_t track;
};

TEST(SpeedPlanTest, RefusesWhatWouldScaleToNothingOrPastTheTimeRange) {
    const mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    // The two range rows follow from the 4000 units of the video. At 1e12 fps the factor is
    // 2.5e-11 and the span rounds to 0; at 1e-6 fps it is 2.5e7 and the span would be 1e11 units.
    const Refused cases[] = {
        {0, 25, Reason::NoVideo, 0},
        {100, 0, Reason::BadSpeed, 0},
        {100, -25, Reason::BadSpeed, 0},
        {100, std::numeric_limits<double>::infinity(), Reason::BadSpeed, 0},
        {100, std::numeric_limits<double>::quiet_NaN(), Reason::BadSpeed, 0},
        {100, 1e12, Reason::OutOfRange, 1},  // the video would last no time at all
        {100, 1e-6, Reason::OutOfRange, 1},  // past 2^31-1 units
    };
    for (const Refused& c : cases) {
        const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, c.frames, c.newfps);
        EXPECT_FALSE(planned.plan) << c.newfps;
        // An ASSERT, because the lines below dereference the refusal.
        ASSERT_TRUE(planned.refusal) << c.newfps;
        EXPECT_EQ(planned.refusal->reason, c.reason) << c.newfps;
        EXPECT_EQ(planned.refusal->track, c.track) << c.newfps;
    }
    const mov::Movie sound = movtest::openMovie(movtest::fixture("sound_only.mov"));
    // The frame count of 100 is valid here, so the refusal comes from the missing video track.
    EXPECT_EQ(tracks::PlanSpeedChange(sound, 100, 25).refusal->reason, Reason::NoVideo);
}

TEST(SpeedPlanTest, ALongTrackThatWouldOutgrowTheTimeRangeRefusesTheWholeChange) {
    mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    // A sound track that starts 2^30 units late: at half speed its span passes 2^31-1.
    ASSERT_TRUE(mov::setTrackOffset(movie, *mov::trackAt(movie, 2), int64_t(1) << 30));
    const tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, 100, 12.5);
    ASSERT_TRUE(planned.refusal);
    EXPECT_EQ(planned.refusal->reason, Reason::OutOfRange);
    EXPECT_EQ(planned.refusal->track, 2u);
}

TEST(SpeedPlanTest, AFailingTrackUndoesTheTracksScaledBeforeIt) {
    mov::Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    tracks::SpeedPlanResult planned = tracks::PlanSpeedChange(movie, 100, 12.5);
    ASSERT_TRUE(planned.plan);
    // Kept from before the change, to compare the video's edits one by one after the undo.
    const std::vector<mov::Edit> videoEdits = mov::effectiveEdits(movie, *mov::trackAt(movie, 1));
    const int64_t soundSpan = span(movie, 2);
    // The plan's list counts from 0, so this is track 3. Tracks 1 and 2 come before it and are
    // already scaled when it fails.
    planned.plan->tracks[2].oldSpan += 1000;  // past the track's end: the engine refuses it
    const std::optional<tracks::ScaleFailure> failure = tracks::ApplySpeedPlan(movie, *planned.plan);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->track, 3u);
    EXPECT_FALSE(failure->status.ok());
    EXPECT_EQ(mov::effectiveEdits(movie, *mov::trackAt(movie, 1)), videoEdits);
    EXPECT_EQ(span(movie, 2), soundSpan);
}

TEST(ScaledReferenceDurationTest, FollowsTheFactorRounded) {
    EXPECT_EQ(tracks::ScaledReferenceDuration(60000, 0.96), 57600);
    // 1001 * 0.5 is 500.5, and the half is rounded up.
    EXPECT_EQ(tracks::ScaledReferenceDuration(1001, 0.5), 501);
}

}  // namespace
