// Timecode label arithmetic, text records and the track queries, on values alone.

#include <gtest/gtest.h>

#include "EditTestMovies.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/Timecode.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

struct LabelCase {
    int64_t frame;
    int32_t fps;
    bool drop;
    TimecodeLabel label;
};

TEST(EditTimecodeLabels, FramesAndLabelsBothWays) {
    const LabelCase cases[] = {
        {0, 30, true, {0, 0, 0, 0}},         {1799, 30, true, {0, 0, 59, 29}},
        {1800, 30, true, {0, 1, 0, 2}},    // labels 00 and 01 are skipped
        {17982, 30, true, {0, 10, 0, 0}},  // each tenth minute keeps them
        {107892, 30, true, {1, 0, 0, 0}},    {107891, 30, true, {0, 59, 59, 29}},
        {107890, 30, true, {0, 59, 59, 28}}, {3600, 60, true, {0, 1, 0, 4}},
        {215784, 60, true, {1, 0, 0, 0}},    {90000, 25, false, {1, 0, 0, 0}},
        {90049, 25, false, {1, 0, 1, 24}},   {18000, 30, false, {0, 10, 0, 0}},
        {86400, 24, false, {1, 0, 0, 0}},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(frameToTimecode(c.frame, c.fps, c.drop), c.label) << c.frame << " @" << c.fps;
        EXPECT_EQ(timecodeToFrame(c.label, c.fps, c.drop), c.frame) << c.frame << " @" << c.fps;
    }
    // Every drop-frame label of a day maps back to its frame.
    for (int64_t n = 0; n < 24 * 107892; n += 7)
        ASSERT_EQ(timecodeToFrame(frameToTimecode(n, 30, true), 30, true), n);
}

TEST(EditTextRecords, DescriptionAndSampleRoundTrip) {
    TextDescription d;
    d.displayFlags = dfClipToTextBox | dfAntiAlias;
    d.justification = justifyCentre;
    d.background = {0, 0, 0xFFFF};
    d.foreground = {0xFFFF, 0x8000, 0};
    d.textBox = {0, 0, 31, 108};
    d.face = faceBold | faceItalic;
    d.fontSize = 24;
    d.fontName = "Helvetica";
    const SampleDescription entry = encodeTextDescription(d);
    EXPECT_EQ(entry.body.size() + 8, 59 + d.fontName.size());  // the record layout
    TextDescription back;
    ASSERT_TRUE(decodeTextDescription(entry, back));
    EXPECT_EQ(back, d);

    // The other layout in circulation: one more byte before the colour and no font size.
    SampleDescription prose = entry;
    prose.body.insert(prose.body.begin() + 42, 0);
    ASSERT_TRUE(decodeTextDescription(prose, back));
    EXPECT_EQ(back.fontName, "Helvetica");
    EXPECT_EQ(back.foreground, d.foreground);

    TextSample s{"000250", {defaultTextStyle(d)}};
    TextSample read;
    ASSERT_TRUE(decodeTextSample(encodeTextSample(s), read));
    EXPECT_EQ(read, s);
    EXPECT_EQ(decodeTextSample({0x00, 0x09, 'a'}, read).code, invalidMedia);
}

TEST(EditQueries, ChapterTargetsSampleCountsAndDescriptions) {
    Movie movie = edit_test::movieWith(edit_test::videoTrack(1, 250, 24, 600));
    Track text = edit_test::videoTrack(2, 3, 200, 600);
    text.media.handler.subtype = fourcc("text");
    Track other = text;
    other.header.trackId = 3;
    movie.tracks.push_back(text);
    movie.tracks.push_back(other);
    movie.tracks[0].references.push_back({fourcc("chap"), {2}});
    EXPECT_TRUE(isChapterTrack(movie, movie.tracks[1]));
    EXPECT_FALSE(isChapterTrack(movie, movie.tracks[2]));  // only the named track is a chapter track

    EXPECT_EQ(mediaSampleCount(movie.tracks[0]), 250u);
    const SampleDescriptionInfo info = firstSampleDescriptionInfo(movie.tracks[0]);
    EXPECT_EQ(info.codecType, "avc1");
    EXPECT_EQ(info.width, 160);
    EXPECT_EQ(info.height, 120);
    EXPECT_EQ(info.depth, 24);
}

TEST(EditQueries, InterestingTimesFollowSamplesAndEdits) {
    // 25 fps media (24 units of 600) behind a one-second offset, the middle second cut out.
    Movie movie = edit_test::movieWith(edit_test::videoTrack(1, 250, 24, 600));
    Track& t = movie.tracks[0];
    t.header.flags |= TrackHeader::Enabled;
    replaceEdits(movie, t, {{600, -1, 0x10000}, {600, 0, 0x10000}, {600, 1200, 0x10000}});
    const struct {
        int64_t time;
        std::optional<int64_t> next, previous;
    } cases[] = {
        {0, 600, std::nullopt},
        {600, 624, 0},
        {610, 624, 600},
        {1190, 1200, 1176},  // the next edit starts
        {1200, 1224, 1176},
        {1790, std::nullopt, 1776},
        {1800, std::nullopt, 1776},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextInterestingTime(movie, c.time), c.next) << c.time;
        EXPECT_EQ(previousInterestingTime(movie, c.time), c.previous) << c.time;
    }
    t.header.flags &= ~TrackHeader::Enabled;
    EXPECT_EQ(nextInterestingTime(movie, 600), std::nullopt);  // a disabled track shows nothing
}

TEST(EditQueries, InterestingTimesGoInShowingOrder) {
    // Samples decoded at media 0, 100 and 200 and shown at 100, 400 and 200; the edit starts at
    // the first shown, so they show at movie 0, 300 and 100 (decode boundaries: 100, 200).
    Movie movie = edit_test::movieWith(edit_test::videoTrack(1, 3, 100, 600));
    Track& t = movie.tracks[0];
    t.header.flags |= TrackHeader::Enabled;
    t.media.samples.compositionOffsets = {{1, 100}, {1, 300}, {1, 0}};
    replaceEdits(movie, t, {{400, 100, 0x10000}});
    EXPECT_EQ(nextInterestingTime(movie, 0), 100);
    EXPECT_EQ(nextInterestingTime(movie, 100), 300);
    EXPECT_EQ(nextInterestingTime(movie, 300), std::nullopt);
    EXPECT_EQ(previousInterestingTime(movie, 300), 100);
    EXPECT_EQ(previousInterestingTime(movie, 250), 100);
}

}  // namespace
}  // namespace mov
