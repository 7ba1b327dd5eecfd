// Segment functions and offsets on the model: each case starts from a 10-second track (media
// and movie time scale 600 unless said), applies one or two operations and compares the edit
// list, the track's end and the movie's duration, or checks that an error changed nothing.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "EditTestMovies.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

using edit_test::movieWith;
using edit_test::videoTrack;

// The rate 1.0 as a 16.16 fixed-point number.
constexpr int32_t one = 0x10000;
// An edit that shows nothing for d movie units, marked by the media time -1.
const Edit empty(uint64_t d) {
    return {d, -1, one};
}

// One operation on a fresh track. For a refusal, expected stays empty and is not looked at,
// because the test then compares with the state before the call.
struct SegmentCase {
    const char* name;
    std::optional<std::vector<Edit>> start;  // nullopt: no edit list
    std::function<Status(Movie&, Track&)> op;
    int expectedCode;
    std::vector<Edit> expected;  // when the operation succeeds
    uint32_t mediaScale = 600;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) {
    *os << c.name;
}

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, EditListAndDurations) {
    const SegmentCase& c = GetParam();
    // 250 samples of a 25th of a second make 10 s at either media scale: 24 units each at 600, 1
    // unit each at 25. A scale must be a multiple of 25 for this to hold.
    Movie movie = movieWith(videoTrack(1, 250, c.mediaScale / 25, c.mediaScale));
    Track& track = movie.tracks[0];
    // Without a start list the track keeps having no edit list at all, which is a state of its own
    // and not the same as one plain edit.
    if (c.start)
        replaceEdits(movie, track, *c.start);
    // Copied after the start edits are in place, so a refusal is compared with what the operation
    // really saw.
    const Movie before = movie;
    const Status st = c.op(movie, track);
    ASSERT_EQ(st.code, c.expectedCode) << st.message;
    // A refused operation must leave no trace in the edits, the edit list flag, either duration or
    // the samples.
    if (!st.ok()) {
        EXPECT_EQ(track.edits, before.tracks[0].edits);
        EXPECT_EQ(track.hasEditList, before.tracks[0].hasEditList);
        EXPECT_EQ(track.header.duration, before.tracks[0].header.duration);
        EXPECT_EQ(movie.header.duration, before.header.duration);
        EXPECT_EQ(track.media.samples.sampleCount, before.tracks[0].media.samples.sampleCount);
        return;
    }
    // Success leaves an explicit edit list even on a track that had none.
    EXPECT_TRUE(track.hasEditList);
    EXPECT_EQ(track.edits, c.expected);
    // Empty edits count as well: 1200 + 6000 gives 7200. The movie has just this track, so its
    // duration is the same sum.
    uint64_t total = 0;
    for (const Edit& e : c.expected)
        total += e.duration;
    EXPECT_EQ(track.header.duration, total);
    EXPECT_EQ(movie.header.duration, total);
}

// Shortens the calls in the table. The numbers are start, old duration and new duration in movie
// units: 1000, 2000, 1000 squeezes the stretch from 1000 to 3000 into 1000 units.
Status scale(Movie& m, Track& t, int64_t s, int64_t o, int64_t n) {
    return scaleTrackSegment(m, t, s, o, n);
}

// An edit reads as duration in movie units, start in media units, rate. Scaling keeps the media
// shown and changes duration and rate: 6000 units in 3000 need rate 2, and 6000 in 6024 need
// 0.99602 x 65536 = 65274.9, rounded to 65275. Neighbouring empty edits merge, as 300 + 1200 into
// 1500. In the last case 12 movie units are 0.02 s, half a media unit at 25, so the rest starts at
// media time 1 and lasts 6000 - 12 = 5988.
const SegmentCase segmentCases[] = {
    {"OffsetOnTrackWithoutEditList",
     std::nullopt,
     [](Movie& m, Track& t) { return setTrackOffset(m, t, 1200); },
     noErr,
     {empty(1200), {6000, 0, one}}},
    {"OffsetZeroRemovesLeadingEmpty",
     std::vector<Edit>{empty(1200), {6000, 0, one}},
     [](Movie& m, Track& t) { return setTrackOffset(m, t, 0); },
     noErr,
     {{6000, 0, one}}},
    {"OffsetReplacesSeveralLeadingEmpties",
     std::vector<Edit>{empty(100), empty(200), {6000, 0, one}},
     [](Movie& m, Track& t) { return setTrackOffset(m, t, 300); },
     noErr,
     {empty(300), {6000, 0, one}}},
    {"OffsetKeepsMiddleEmpty",
     std::vector<Edit>{{1000, 0, one}, empty(500), {5000, 1000, one}},
     [](Movie& m, Track& t) { return setTrackOffset(m, t, 60); },
     noErr,
     {empty(60), {1000, 0, one}, empty(500), {5000, 1000, one}}},
    {"OffsetNegativeIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return setTrackOffset(m, t, -1); },
     invalidTime,
     {}},
    {"ScaleWholeTrackFaster",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 0, 6000, 3000); },
     noErr,
     {{3000, 0, 2 * one}}},
    {"ScaleWholeTrackSlower",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 0, 6000, 12000); },
     noErr,
     {{12000, 0, one / 2}}},
    // One frame longer at 25 fps in a 600 movie: the offset stays, the rate is rounded.
    {"ScaleAfterOffsetKeepsStart",
     std::vector<Edit>{empty(1200), {6000, 0, one}},
     [](Movie& m, Track& t) { return scale(m, t, 1200, 6000, 6024); },
     noErr,
     {empty(1200), {6024, 0, 65275}}},
    {"ScaleMiddleSplitsEdit",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 1000, 2000, 1000); },
     noErr,
     {{1000, 0, one}, {1000, 1000, 2 * one}, {3000, 3000, one}}},
    {"ScaleEmptyEditInside",
     std::vector<Edit>{{1000, 0, one}, empty(1000), {5000, 1000, one}},
     [](Movie& m, Track& t) { return scale(m, t, 0, 7000, 3500); },
     noErr,
     {{500, 0, 2 * one}, empty(500), {2500, 1000, 2 * one}}},
    {"ScaleDownAndBack",
     std::nullopt,
     [](Movie& m, Track& t) {
         // After this call the track lasts only 3000 units, so the second call names 3000 as the
         // old duration. A failure of the first is passed on as it is.
         Status st = scale(m, t, 0, 6000, 3000);
         return st ? scale(m, t, 0, 3000, 6000) : st;
     },
     noErr,
     {{6000, 0, one}}},
    {"ScaleUpAndBack",
     std::nullopt,
     [](Movie& m, Track& t) {
         // 6000 / 7000 has no exact 16.16 value, yet scaling back must give exactly rate one and
         // not a value beside it.
         Status st = scale(m, t, 0, 6000, 7000);
         return st ? scale(m, t, 0, 7000, 6000) : st;
     },
     noErr,
     {{6000, 0, one}}},
    {"ScaleToZeroIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 0, 6000, 0); },
     invalidDuration,
     {}},
    {"ScaleToNegativeIsRefused",
     std::vector<Edit>{empty(1200), {6000, 0, one}},
     [](Movie& m, Track& t) { return scale(m, t, 1200, 6000, -24); },
     invalidDuration,
     {}},
    {"ScaleOutsideTrackIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 3000, 6000, 100); },
     invalidTime,
     {}},
    {"ScaleOldDurationZeroIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return scale(m, t, 0, 0, 100); },
     invalidDuration,
     {}},
    {"InsertEmptyInMiddle",
     std::nullopt,
     [](Movie& m, Track& t) { return insertEmptyTrackSegment(m, t, 1000, 500); },
     noErr,
     {{1000, 0, one}, empty(500), {5000, 1000, one}}},
    {"InsertEmptyBesideEmptyMerges",
     std::vector<Edit>{empty(1200), {6000, 0, one}},
     [](Movie& m, Track& t) { return insertEmptyTrackSegment(m, t, 0, 300); },
     noErr,
     {empty(1500), {6000, 0, one}}},
    {"InsertEmptyAtEndIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return insertEmptyTrackSegment(m, t, 6000, 500); },
     invalidTime,
     {}},
    {"DeleteMiddle",
     std::nullopt,
     [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 1000, 2000); },
     noErr,
     {{1000, 0, one}, {3000, 3000, one}}},
    {"DeleteOffset",
     std::vector<Edit>{empty(1200), {6000, 0, one}},
     [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 0, 1200); },
     noErr,
     {{6000, 0, one}}},
    {"DeleteTailLeavesNoTrailingEmpty",
     std::vector<Edit>{{1000, 0, one}, empty(500), {5000, 1000, one}},
     [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 1000, 5500); },
     noErr,
     {{1000, 0, one}}},
    {"DeleteOutsideIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 5000, 2000); },
     invalidTime,
     {}},
    {"DeleteThenReinsertRestoresOneEdit",
     std::nullopt,
     [](Movie& m, Track& t) {
         // The copy keeps the stretch that the next call deletes from m, and serves as the source
         // for putting it back.
         Movie original = m;
         Status st = deleteTrackSegment(m, t, 1000, 2000);
         // Both tracks use the same media, so the stretch returns with its old media time 1000. It
         // then runs on from the edit before it and into the one after it, and the three join into
         // one.
         return st ? insertTrackSegment(original, original.tracks[0], 1000, 2000, m, t, 1000) : st;
     },
     noErr,
     {{6000, 0, one}}},
    {"InsertSameTrackRepeats",
     std::nullopt,
     [](Movie& m, Track& t) { return insertTrackSegment(m, t, 0, 1000, m, t, 6000); },
     noErr,
     {{6000, 0, one}, {1000, 0, one}}},
    {"InsertAfterEndIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) { return insertTrackSegment(m, t, 0, 1000, m, t, 6001); },
     invalidTime,
     {}},
    {"InsertOfSoundIntoVideoIsRefused",
     std::nullopt,
     [](Movie& m, Track& t) {
         // A copy of the video track with only the handler's subtype changed, so nothing but the
         // media type can cause the refusal.
         Track sound = t;
         sound.media.handler.subtype = fourcc("soun");
         return insertTrackSegment(m, sound, 0, 1000, m, t, 0);
     },
     mediaTypesDontMatch,
     {}},
    // Media at 25 units a second: a split half-way into a frame rounds the media time up.
    {"SplitRoundsMediaTime",
     std::nullopt,
     [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 0, 12); },
     noErr,
     {{5988, 1, one}},
     25},
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Edit, Segments, ::testing::ValuesIn(segmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditInsertFromOtherTrack, SharesSamplesAndShiftsMediaTime) {
    Movie dst = movieWith(videoTrack(1, 250, 24, 600));
    Movie src = movieWith(videoTrack(7, 100, 24, 600));
    // Gives the source a file of its own, so its samples cannot pass for samples of the
    // destination's file.
    src.path = "/media/other.mov";
    src.tracks[0].media.dataReferences[0].resolvedPath = "/media/other.mov";
    // A chunk offset that is easy to recognise after the insert.
    src.tracks[0].media.samples.chunkOffsets = {777};

    ASSERT_TRUE(insertTrackSegment(src, src.tracks[0], 600, 1200, dst, dst.tracks[0], 6000));
    const Track& t = dst.tracks[0];
    // The source's media is placed behind the 6000 units of the destination's, so its media time
    // 600 becomes 6600.
    EXPECT_EQ(t.edits, (std::vector<Edit>{{6000, 0, one}, {1200, 6000 + 600, one}}));
    // All 100 source samples are taken over, though the edit shows only 1200 of their 2400 units.
    EXPECT_EQ(t.media.samples.sampleCount, 350u);
    EXPECT_EQ(t.media.duration, 350u * 24);
    EXPECT_EQ(t.media.samples.chunkOffsets, (std::vector<uint64_t>{4096, 777}));
    ASSERT_EQ(t.media.dataReferences.size(), 2u);
    EXPECT_FALSE(t.media.dataReferences[1].isSelf());
    EXPECT_EQ(t.media.dataReferences[1].resolvedPath, "/media/other.mov");
    ASSERT_EQ(t.media.samples.descriptions.size(), 2u);
    // In a sample description the data reference index is a big-endian 16-bit number after six
    // reserved bytes, so byte 7 is its low half. It counts from 1, so 2 is the reference added for
    // the source.
    EXPECT_EQ(t.media.samples.descriptions[1].body[7], 2);  // data reference index
    // Chunks and descriptions count from 1 here as well: the source's one chunk is the second of
    // the joined table.
    EXPECT_EQ(t.media.samples.sampleToChunk.back().firstChunk, 2u);
    EXPECT_EQ(t.media.samples.sampleToChunk.back().descriptionIndex, 2u);
    EXPECT_EQ(dst.header.duration, 7200u);
}

// An edit of a damaged file may name a media time far past its media's end. Where joining the
// time scales would multiply it beyond what a media time holds, the insert is refused and the
// destination left as it was.
TEST(EditInsertFromOtherTrack, AMediaTimeTooLargeForTheJoinedTimeScaleIsRefused) {
    // A hundredth of the largest media time, so a factor of 600 overflows but a factor of 7 does
    // not.
    constexpr int64_t kHuge = std::numeric_limits<int64_t>::max() / 100;
    for (const bool inSource : {true, false}) {
        // 7 and 600 have no common divisor, so the joined scale is their product, 4200.
        Movie dst = movieWith(videoTrack(1, 250, 24, 7));  // joined with 600: every time times 600
        Movie src = movieWith(videoTrack(7, 100, 24, 600));  // ... or times 7
        src.path = "/media/other.mov";
        src.tracks[0].media.dataReferences[0].resolvedPath = "/media/other.mov";
        Track& odd = inSource ? src.tracks[0] : dst.tracks[0];
        // The edit's duration is the track's real one, so only the media time is out of range. The
        // source's time is multiplied by just 7, hence the extra 20: a fifth of the maximum times
        // 7 is 1.4 times what fits.
        odd.edits = {{odd.header.duration, inSource ? kHuge * 20 : kHuge, one}};
        odd.hasEditList = true;
        const Track before = dst.tracks[0];

        const Status st = insertTrackSegment(src, src.tracks[0], 0, 1200, dst, dst.tracks[0], 0);
        EXPECT_EQ(st.code, featureUnsupported) << inSource;
        EXPECT_EQ(st.message, "The samples last too long for the time scale 4200 that both media need.");
        EXPECT_EQ(dst.tracks[0].edits, before.edits);
        // A scale still at 7 shows that the joining had not begun when the insert was refused.
        EXPECT_EQ(dst.tracks[0].media.timeScale, 7u);
    }
}

// A part of a movie inserted into one without tracks: the poster, preview, selection and current
// times, which count from the source's start, lie within the new movie. The whole movie keeps them.
TEST(EditInsertMovie, APartKeepsNoTimeOutsideTheNewMovie) {
    Movie src = movieWith(videoTrack(1, 750, 24, 600));  // 30 s
    MovieHeader& h = src.header;
    // At 15 s, or 9000 units, all four times lie beyond the end of a part that lasts 10 s, or 6000
    // units.
    h.posterTime = h.previewTime = h.selectionTime = h.currentTime = 15 * 600;
    h.previewDuration = h.selectionDuration = 3 * 600;

    Movie part;
    // Start and duration are in seconds here: the part runs from 10 s to 20 s of the source.
    ASSERT_TRUE(insertMovie(part, src, 10.0, 10.0));
    const MovieHeader& p = part.header;
    ASSERT_EQ(p.duration, 10u * 600);
    EXPECT_LE(p.posterTime, p.duration);
    EXPECT_LE(p.currentTime, p.duration);
    // Added in 64 bits, so that a sum too large for 32 bits cannot wrap round to a small one and
    // pass.
    EXPECT_LE(uint64_t(p.previewTime) + p.previewDuration, p.duration);
    EXPECT_LE(uint64_t(p.selectionTime) + p.selectionDuration, p.duration);

    Movie whole;
    // A duration of -1 takes everything from the start to the source's end.
    ASSERT_TRUE(insertMovie(whole, src, 0, -1));
    EXPECT_EQ(whole.header.posterTime, h.posterTime);
    EXPECT_EQ(whole.header.previewTime, h.previewTime);
    EXPECT_EQ(whole.header.selectionDuration, h.selectionDuration);
    EXPECT_EQ(whole.header.currentTime, h.currentTime);
}

TEST(EditTrackTime, ValuesOfATrack) {
    Movie movie = movieWith(videoTrack(3, 250, 24, 600));
    Track& t = movie.tracks[0];
    ASSERT_TRUE(setTrackOffset(movie, t, 1200));
    EXPECT_EQ(trackOffset(movie, t), 1200u);
    // The offset belongs to the track's duration: (1200 + 6000) / 600 = 12 s.
    EXPECT_DOUBLE_EQ(trackDurationSeconds(movie, t), 12.0);
    EXPECT_EQ(trackTimeDuration(t), 7200u);
    EXPECT_EQ(trackTimeScale(movie), 600u);
    EXPECT_DOUBLE_EQ(movieDurationSeconds(movie), 12.0);
    // trackAt counts from 1 and takes a position, not an id: the only track is at 1 though its id
    // is 3, and both 0 and 2 give null.
    EXPECT_EQ(trackId(*trackAt(movie, 1)), 3u);
    EXPECT_EQ(trackAt(movie, 2), nullptr);
    EXPECT_EQ(trackAt(movie, 0), nullptr);
    setTrackEnabled(t, false);
    EXPECT_FALSE(trackEnabled(t));
    setTrackEnabled(t, true);
    EXPECT_TRUE(trackEnabled(t));
    EXPECT_EQ(mediaType(t), fourcc("vide"));
}

}  // namespace
}  // namespace mov
