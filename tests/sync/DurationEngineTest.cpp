// The duration engine on real movies: ends moved relative and set absolute, starts kept, the
// track enabled, impossible ends refused, and the readouts that show the result.

#include <cmath>

#include "SyncFixture.h"
#include "platform/mov/FileTools.h"
#include "state/ChangeSnapshot.h"
#include "sync/DurationEngine.h"
#include "sync/OffsetEngine.h"
#include "sync/Readouts.h"

namespace {

using tracksync::MoveArmedEnds;
using tracksync::ScaleTrackToEnd;
using tracksync::SetTrackEnd;

// Scales tracks of a real movie to new ends and compares the edits before and after. MoveArmedEnds
// moves the ends of the armed tracks by an amount in the current unit, SetTrackEnd sets one
// track's end in that unit, and ScaleTrackToEnd takes the end in movie units. A new end changes
// the rate of the media and not the start of the track. Refusals are checked by unchanged edits
// and by Globals::Changes_Edited staying false, and the readouts by their exact texts.
class DurationEngineTest : public SyncFixture {
  protected:
    void SetUp() override {
        SyncFixture::SetUp();
        open("h264_aac_tc25.mov");
        // One frame in movie units at the movie's 25 frames per second; a time scale of 600 would
        // give 24.
        frame = scale() / 25;
    }
    int64_t frame = 0;
};

TEST_F(DurationEngineTest, RelativeChangesMoveTheEndsOfTheArmedTracksOnly) {
    struct Case {
        int32_t unit;
        double amount;
        int64_t unitsPerStep;  // movie units of one unit of the amount; 0: one frame
    };
    for (const Case& c : {Case{0, 1, 0}, Case{0, -2, 0}, Case{1, 40, 0}, Case{2, 30, 1}}) {
        // Opened afresh for each case, so that the ends do not carry over from the one before.
        open("h264_aac_tc25.mov");
        Globals::offsetunit = c.unit;
        // The second track starts two frames late, so that a start that is kept differs from one
        // that is set to 0.
        setOffsets({0, 2 * frame, 0});
        const std::vector<int64_t> ends = {end(1), end(2), end(3)};
        arm({1, 2});
        EXPECT_TRUE(MoveArmedEnds(c.amount));
        // Milliseconds go through the time scale: 40 of them at a scale of 600 are 40 * 600 / 1000
        // = 24 units, which is one frame at 25.
        const int64_t d = c.unit == 1 ? int64_t(c.amount) * scale() / 1000
                                      : int64_t(c.amount) * (c.unitsPerStep ? c.unitsPerStep : frame);
        EXPECT_EQ(end(1), ends[0] + d) << c.unit << " " << c.amount;
        EXPECT_EQ(end(2), ends[1] + d);
        EXPECT_EQ(end(3), ends[2]);
        EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 2 * frame, 0}));
        EXPECT_TRUE(Globals::Changes_Edited);
    }
}

TEST_F(DurationEngineTest, TheMediaStillFillsTheNewLength) {
    arm({2});
    Globals::offsetunit = 0;
    setOffsets({0, 10 * frame, 0});
    // The last edit is the one that plays media; the offset lies in front of it.
    const mov::Edit before = track(2).edits.back();
    MoveArmedEnds(25);
    const mov::Edit after = track(2).edits.back();
    EXPECT_EQ(after.mediaTime, before.mediaTime);
    // The same media spread over 25 more frames, one second, so its rate must fall.
    EXPECT_EQ(after.duration, before.duration + uint64_t(25 * frame));
    EXPECT_LT(after.rate, before.rate);  // plays slower
    EXPECT_EQ(start(2), 10 * frame);
}

TEST_F(DurationEngineTest, TypedEndsAreCountedFromTheStartOfTheMovie) {
    Globals::offsetunit = 1;
    setOffsets({0, scale() / 2, 0});
    // 1500 ms from the start of the movie. The track begins at 500 ms, so one second is left for
    // its media.
    SetTrackEnd(1500, 2);  // not armed, all the same
    EXPECT_EQ(start(2), scale() / 2);
    EXPECT_EQ(end(2), scale() * 3 / 2);
    EXPECT_TRUE(Globals::Changes_Edited);
}

// Headers that claim less than the edits, as some writers store them: the end shown is the end
// of the edits, and typing it again changes nothing.
TEST_F(DurationEngineTest, TheEndOfATrackIsTheEndOfItsEdits) {
    movtest::ScratchFolder dir;
    mov::Bytes file = movtest::readWholeFile(Fixture("h264_aac_tc25.mov").toStdString());
    // The duration lies 28 bytes into a track header and 24 into the movie header when their times
    // have 32 bits. The edits themselves are left as they are.
    movtest::putU32(file, movtest::findAtom(file, "tkhd", 0) + 28, 3960);
    movtest::putU32(file, movtest::findAtom(file, "tkhd", 1) + 28, 3980);
    movtest::putU32(file, movtest::findAtom(file, "mvhd") + 24, 3980);
    movtest::writeWholeFile(dir.file("short.mov"), file);
    Globals::em = Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(QString::fromStdString(dir.file("short.mov"))));
    ASSERT_TRUE(Globals::em);
    EXPECT_EQ(end(1), scale() * 4);
    EXPECT_EQ(end(2), scale() * 4);
    const std::vector<mov::Edit> edits = track(2).edits;
    Globals::offsetunit = 1;
    // 4000 ms is the end by the edits. Measured against the shortened headers it would look like a
    // longer track and be scaled.
    SetTrackEnd(4000, 2);
    EXPECT_EQ(end(2), scale() * 4);
    EXPECT_EQ(track(2).edits, edits);
}

TEST_F(DurationEngineTest, EndsAtOrBeforeTheStartOrBeyondThirtyTwoBitsChangeNothing) {
    setOffsets({0, 4 * frame, 0});
    const std::vector<mov::Edit> edits = track(2).edits;
    // The first value is the track's own start, which leaves no length; 1 << 31 is one more than a
    // signed 32-bit number holds.
    for (int64_t newEnd : {int64_t(4) * frame, int64_t(0), int64_t(-5), int64_t(1) << 31, int64_t(1) << 40})
        ScaleTrackToEnd(newEnd, 2);
    ScaleTrackToEnd(end(2), 2);  // the end it has
    ScaleTrackToEnd(100, 9);     // no such track
    EXPECT_EQ(track(2).edits, edits);
    EXPECT_FALSE(Globals::Changes_Edited);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DurationEngineTest, ADurationChangeKeepsEachTracksEnabledState) {
    // Disabled beforehand, to show that scaling neither enables it nor touches the other track's
    // state.
    mov::setTrackEnabled(track(2), false);
    arm({1, 2});
    EXPECT_TRUE(MoveArmedEnds(0));
    EXPECT_FALSE(Globals::Changes_Edited);  // nothing changed, nothing to mark
    EXPECT_TRUE(MoveArmedEnds(1));
    SetTrackEnd(50, 2);
    EXPECT_TRUE(mov::trackEnabled(track(1)));
    EXPECT_FALSE(mov::trackEnabled(track(2)));
    EXPECT_EQ(end(2), 50 * frame);
    EXPECT_TRUE(Globals::Changes_Edited);
}

TEST_F(DurationEngineTest, AStepThatOneArmedTrackCannotTakeIsRefusedWhole) {
    Globals::offsetunit = 2;
    // Leaves the sound an end at 10 units, so that a step of -10 takes away all of its length.
    ASSERT_TRUE(ScaleTrackToEnd(10, 2));
    // The preparation is an edit of its own; cleared so that the mark can come from the refused
    // step alone.
    Globals::Changes_Edited = false;
    arm({1, 2});
    const std::vector<mov::Edit> video = track(1).edits;
    EXPECT_FALSE(MoveArmedEnds(-10));  // the sound would keep no length at all
    // The video could have taken the step, yet it must not move unless all the armed tracks can.
    EXPECT_EQ(track(1).edits, video);
    EXPECT_EQ(end(2), 10);
    EXPECT_FALSE(Globals::Changes_Edited);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DurationEngineTest, ALengthTheMediaCannotBeScaledToIsToldByTrackAndChangesNothing) {
    Globals::offsetunit = 2;
    const std::vector<mov::Edit> sound = track(2).edits;
    // The largest end that 32 bits hold, so the range lets it through and the rate refuses it.
    // Unlike an end out of range, this one is told to the user.
    SetTrackEnd(2147483647, 2);  // far too slow a rate for its media
    EXPECT_EQ(track(2).edits, sound);
    EXPECT_FALSE(Globals::Changes_Edited);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.texts()[0].startsWith("Can't change the duration of the track \"Audio\"."));

    // Several armed tracks: those scaled before the one that cannot be get their edits back.
    messages.shown.clear();
    ASSERT_TRUE(ScaleTrackToEnd(262144000, 3));  // the timecode plays at 1/65536 of its rate
    Globals::Changes_Edited = false;
    arm({1, 3});
    const std::vector<mov::Edit> video = track(1).edits;
    const std::vector<mov::Edit> timecode = track(3).edits;
    // The timecode would end at 562144000, still within 32 bits, but at less than half of the
    // smallest step its rate can take.
    EXPECT_FALSE(MoveArmedEnds(300000000));
    EXPECT_EQ(track(1).edits, video);
    EXPECT_EQ(track(3).edits, timecode);
    // The movie's length goes back as well: it is again the end of the timecode.
    EXPECT_EQ(mov::movieTimeDuration(*Globals::em), 262144000u);
    EXPECT_FALSE(Globals::Changes_Edited);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.texts()[0].contains("\"tmcd\""));
}

TEST_F(DurationEngineTest, RefusalsAsForOffsets) {
    const std::vector<int64_t> ends = {end(1), end(2), end(3)};
    EXPECT_FALSE(MoveArmedEnds(3));
    EXPECT_EQ(messages.texts(), QStringList{noArmedTrackText()});
    messages.shown.clear();
    // While this is false nothing is told either, with or without an armed track.
    Globals::Syncready = false;
    EXPECT_FALSE(MoveArmedEnds(3));
    arm({1});
    EXPECT_FALSE(MoveArmedEnds(3));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ((std::vector<int64_t>{end(1), end(2), end(3)}), ends);
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(DurationEngineTest, ReadoutsShowOffsetsAndDurationsInTheUnit) {
    Globals::offsetunit = 0;
    arm({2});
    tracksync::ShiftArmedOffsets(12.5f);
    EXPECT_EQ(tracksync::OffsetReadout(), (tracksync::Notice{"Offset:", "0  12.5    0", 3}));
    arm({1});
    MoveArmedEnds(2);
    arm({2});
    MoveArmedEnds(-0.5f);
    // Each track shows its own change since the movie was opened: two frames longer, half a frame
    // shorter, and a bare sign for the one left alone.
    EXPECT_EQ(tracksync::DurationReadout(false), (tracksync::Notice{"Duration:", "+2  -.5    +", 4}));
    const tracksync::Notice total = tracksync::DurationReadout(true);
    // The columns are padded with spaces, so empty parts are skipped.
    const QStringList entries = total.value.split(u' ', Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 3);
    for (int32_t i = 1; i <= 2; ++i)
        EXPECT_EQ(entries[i - 1].toDouble(), std::round(2.0 * double(end(i)) / double(frame)) / 2) << i;
}

TEST_F(DurationEngineTest, TheReadoutFollowsTheConsolesDurationMode) {
    EXPECT_FALSE(tracksync::TotalDurationsShown());
    // Read again at each call, so the change shows without anything being reopened.
    KvlPrefsManager::SetPref("ControllerShowsRelativeOrTotal", QStringLiteral("total"));
    EXPECT_TRUE(tracksync::TotalDurationsShown());
}

}  // namespace
