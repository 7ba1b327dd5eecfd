// The sync console on the movie window's own engine, with a fixture opened as the program opens
// it: what typed offsets and durations do to the movie, and what ffprobe finds in the movies
// saved afterwards.

#include <QFocusEvent>
#include <QTest>

#include "controls/BlinkCounter.h"
#include "movie/Mov.h"
#include "movie/TextInsert.h"
#include "shell/AppFixture.h"
#include "shell/Windows.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackTime.h"
#include "sync/Probe.h"
#include "sync/Readouts.h"
#include "sync/console/Con.h"

namespace {

// Every test here begins with the fixture movie open, its sound as track 2 starting at 0, and a
// time scale of 1000. At 25 frames a second one frame is 40 units, and the expected figures in the
// tests rest on that.
class ConsoleOnTheMovieTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
        app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture("h264_aac_tc25.mov")));
        ASSERT_TRUE(Globals::em);
        ASSERT_TRUE(Globals::Syncready);
        ASSERT_EQ(mov::movieTimeScale(*Globals::em), 1000u);  // 40 units a frame
        // Cleared after opening, so that a flag or message seen later comes from what the test
        // itself does.
        Globals::Changes_Edited = false;
        messages.shown.clear();
    }
    Con& con() { return fw::Instance<Con>(); }
    // The track is looked up afresh on each call and dereferenced at once, so the movie must be
    // open and must have a second track. The probes count streams from 0, so the same sound is
    // stream 1 there.
    static mov::Track& sound() { return *mov::trackAt(*Globals::em, 2); }
    static int64_t start() { return int64_t(mov::trackOffset(*Globals::em, sound())); }
    // The track's duration reaches from the movie's start to the sound's end, offset included, so
    // the offset is taken off. With a start of 492 and an end of 4812 the length is 4320.
    static int64_t length() { return int64_t(mov::trackTimeDuration(sound())) - start(); }
    // The user types into a field and presses Return; the focus stays in the field.
    static void typeAndReturn(controls::KvlNumericalEditField* field, const QString& text) {
        // Events go straight to the field and are handled before the call returns, so the test
        // needs no active window and no event loop.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(field, &in);
        field->setText(text);
        field->action();
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    // No text is set here: what gets committed is whatever the field shows after the previous
    // commit.
    static void returnAgain(controls::KvlNumericalEditField* field) { field->action(); }
    // Tab or a click: the focus leaves the field for the next one.
    static void leave(controls::KvlNumericalEditField* field) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    }
    // Writes the movie as it stands into the test's folder and returns the path for the probes.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value, so
    // after a failed save the path is still returned and the probe fails too.
    std::string saved(const char* name, bool selfContained) {
        const std::string target = dir.filePath(QString::fromLatin1(name)).toStdString();
        const mov::Status written = selfContained ? mov::saveSelfContainedMovie(*Globals::em, target)
                                                  : mov::saveReferenceMovie(*Globals::em, target);
        EXPECT_TRUE(written) << written.message;
        return target;
    }
};

// Relative mode adds the typed frames to the stored original length, not to the current one, so
// repeating or replacing a value never piles up.
TEST_F(ConsoleOnTheMovieTest, RelativeDurationsAreCountedFromTheReferenceLength) {
    Globals::offsetunit = 0;
    ASSERT_TRUE(con().durbevel(0)->Value());
    const int64_t reference = int64_t(Globals::emTracksOriginalDuration(2));
    ASSERT_EQ(reference, length());
    controls::KvlNumericalEditField* field = con().dur(2);

    typeAndReturn(field, "1");
    EXPECT_EQ(length(), reference + 40);
    EXPECT_EQ(field->text(), "+1");
    // The field now holds "+1". Counted from the current length it would give 80 units more than
    // the reference; counted from the reference it stays at 40.
    returnAgain(field);  // the value shown, committed again
    EXPECT_EQ(length(), reference + 40);
    typeAndReturn(field, "0");
    EXPECT_EQ(length(), reference);
    EXPECT_EQ(field->text(), "+");
    typeAndReturn(field, "2");
    // Leaving the field after Return must not apply the value a second time: 2 frames remain 80
    // units.
    leave(field);
    EXPECT_EQ(length(), reference + 80);
    EXPECT_EQ(start(), 0);
}

TEST_F(ConsoleOnTheMovieTest, TabAfterReturnKeepsValuesBetweenTheStepsOfTheUnit) {
    Globals::offsetunit = 0;
    // 12.3 frames of 40 units are 492 units, while the rounded text 12.5 would be 500. The start
    // of 492 after leaving the field shows that the rounded text is not committed in place of the
    // typed value.
    typeAndReturn(con().track(2), "12.3");
    EXPECT_EQ(con().track(2)->text(), "12.5");  // shown on the half-frame grid
    leave(con().track(2));
    EXPECT_EQ(start(), 492);
    // In total mode the typed value is the position of the sound's end, not its length: 120.3
    // frames are 4812 units, with the start still at 492.
    click(con().durbevel(1));
    typeAndReturn(con().dur(2), "120.3");
    leave(con().dur(2));
    EXPECT_EQ(start() + length(), 4812);
}

TEST_F(ConsoleOnTheMovieTest, EveryUnitOfAThirtyTwoBitOffsetCounts) {
    Globals::offsetunit = 2;
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold. A float
    // anywhere between the field and the track would turn it into 16777216.
    typeAndReturn(con().track(2), "16777217");
    EXPECT_EQ(start(), 16777217);
    EXPECT_EQ(con().track(2)->text(), "16777217");
}

TEST_F(ConsoleOnTheMovieTest, NumbersNoTimeHoldsAreRefusedWithTheCue) {
    BlinkCounter blinks;
    const int64_t end = start() + length();
    // 1e400 is too large even for a double, while 1e39 fits a double but not a float, so both
    // kinds of overflow are tried. Two texts in two fields make the four blinks expected below.
    for (const char* text : {"1e400", "1e39"}) {
        typeAndReturn(con().track(2), text);
        typeAndReturn(con().dur(2), text);
    }
    EXPECT_EQ(blinks.count, 4);
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(start() + length(), end);
    // The refused text does not stay in the field, which shows the unchanged offset again.
    EXPECT_EQ(con().track(2)->text(), "0");
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(ConsoleOnTheMovieTest, ARefusedDurationLeavesTheEnabledStateAndTheChangedFlagAlone) {
    // Disabled before any typing, so that a change of length that switched the track back on would
    // be noticed.
    mov::setTrackEnabled(sound(), false);
    Globals::offsetunit = 0;
    click(con().durbevel(1));
    const int64_t end = start() + length();
    BlinkCounter blinks;
    // In total mode -5 frames would put the end 200 units before the movie's start, so the entry
    // is refused with one blink and the old end stays.
    typeAndReturn(con().dur(2), "-5");
    EXPECT_EQ(blinks.count, 1);
    EXPECT_EQ(start() + length(), end);
    EXPECT_FALSE(mov::trackEnabled(sound()));
    EXPECT_FALSE(Globals::Changes_Edited);
    // An accepted change keeps it disabled too.
    typeAndReturn(con().dur(2), "50");
    // 50 frames of 40 units end at 2000, and the start is still 0.
    EXPECT_EQ(start() + length(), 2000);
    EXPECT_FALSE(mov::trackEnabled(sound()));
    EXPECT_TRUE(Globals::Changes_Edited);
}

TEST_F(ConsoleOnTheMovieTest, KeyFourMakesTheConsolesPopupFollow) {
    Con& con = this->con();
    Globals::offsetunit = 0;
    Globals::offsetstep = 2;
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, sound(), 1000).ok());
    // The offset was set on the track directly, past the console, so the field has to be refreshed
    // before it shows 1000 / 40 = 25 frames.
    con.offsetrefresh();
    ASSERT_EQ(con.track(2)->text(), "25");
    fw::Instance<Mov>().Key4();
    EXPECT_EQ(Globals::offsetunit, 1);
    EXPECT_EQ(con.Popup1()->ListIndex(), 1);
    // At a time scale of 1000 one unit is one millisecond, so the same offset reads 1000 instead
    // of 25.
    EXPECT_EQ(con.track(2)->text(), "1000");  // redrawn in the new unit
    EXPECT_EQ(Globals::offsetstep, 40);
}

TEST_F(ConsoleOnTheMovieTest, TheDurationReadoutTakesTheModeFromTheConsolesTotalButton) {
    Con& con = this->con();
    Globals::offsetunit = 0;
    click(con.durbevel(1));
    // The preference is set against the button, Relative while the console stands on total, so a
    // readout taken from the preference would give the wrong mode in the first comparison.
    KvlPrefsManager::SetPref("ControllerShowsRelativeOrTotal", QStringLiteral("Relative"));
    fw::Instance<Mov>().textinsertduration();
    EXPECT_EQ(fw::Instance<TextInsert>().text2()->text(), tracksync::DurationReadout(true).value);
    click(con.durbevel(0));
    fw::Instance<Mov>().textinsertduration();
    EXPECT_EQ(fw::Instance<TextInsert>().text2()->text(), tracksync::DurationReadout(false).value);
}

// Outside judge, with the movie playing while the change is made.
TEST_F(ConsoleOnTheMovieTest, SavedMoviesHaveTheSoundsNewLengthAndOffset) {
    controls::KvlMoviePlayer& player = fw::Instance<Mov>().Player1();
    // The saves and probes can outlast the 4-second movie on a busy machine: it plays round.
    player.setLooping(true);
    player.Play();
    ASSERT_EQ(player.Rate(), 1);
    const std::string original = saved("before.mov", true);
    // Measured from a saved copy before any edit; the later lengths are compared with this one.
    // Stream 1 is the sound and stream 0 the video.
    const double before = ProbeEditSeconds(original, 1);
    EXPECT_NEAR(before, 4, 1e-6);

    Globals::offsetunit = 1;
    // The console is in relative mode, so 500 milliseconds are added to the original length and
    // the probe must find half a second more.
    typeAndReturn(con().dur(2), "500");
    EXPECT_EQ(player.Rate(), 1);
    const std::string longer = saved("longer.mov", true);
    EXPECT_NEAR(ProbeEditSeconds(longer, 1), before + 0.5, 1e-6);
    EXPECT_NEAR(ProbeEditSeconds(longer, 0), 4, 1e-6);  // the video as it was
    // The sound now outlasts the video, so the duration of the whole file grows by the same half
    // second.
    EXPECT_NEAR(ProbeEntry(longer, "", "duration"), ProbeEntry(original, "", "duration") + 0.5, 1e-6);

    // Back to the original length first, so that the files saved next differ from the original by
    // the offset alone. The unit is changed to frames only after this entry; 0 means the same in
    // either unit.
    typeAndReturn(con().dur(2), "0");
    Globals::offsetunit = 0;
    typeAndReturn(con().track(2), "3");
    EXPECT_EQ(player.Rate(), 1);
    EXPECT_NEAR(ProbeEntry(saved("late.mov", true), "a:0", "start_time"), 3 / 25.0, 1e-6);
    // A reference movie points to its media in another file, and ffprobe follows such references
    // only with this option. Three frames at 25 a second are 0.12 seconds.
    EXPECT_NEAR(ProbeEntry(saved("late-ref.mov", false), "a:0", "start_time", "-enable_drefs 1"), 3 / 25.0,
                1e-6);
    // Moving the sound must leave the video's start where it was.
    EXPECT_NEAR(ProbeEntry(saved("late-ref2.mov", false), "v:0", "start_time", "-enable_drefs 1"), 0, 1e-6);
    const double position = player.Position();
    // A rate of 1 alone does not prove that the movie moves, so the position is polled until it
    // changes, for up to 60 seconds; the wait ends at the first change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.Position() != position; }, 60000));
}

}  // namespace
