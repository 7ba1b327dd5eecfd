// The "Change Ratio" window under the offscreen platform with a fixture movie open, its video
// track given the sizes of the examples.

#include <QTest>

#include "controls/BlinkCounter.h"
#include "geometry/CropMask.h"
#include "geometry/GeometryFixture.h"
#include "geometry/Ratio.h"
#include "state/MovieInfo.h"
#include "support/DialogKeys.h"

namespace {

// Drives the real window through its fields, lock buttons and OK button, then reads the track
// back. Tests that do not call pictureSize work on the fixture's own 160 x 120 picture. Side 1 is
// the width and side 2 the height throughout, for fields and locks alike.
class RatioWindowTest : public GeometryFixture {
  protected:
    void SetUp() override {
        GeometryFixture::SetUp();
        open("h264_aac_tc25.mov");
    }
    // Clicking the same side twice locks and then unlocks it, and clicking the other side moves
    // the lock there.
    static void lockSide(Ratio& window, int side) { QTest::mouseClick(window.lock(side), Qt::LeftButton); }
    // Counts the blinks with which the window turns down an entry; the tests compare the count
    // before and after a step.
    BlinkCounter blinks;
};

TEST_F(RatioWindowTest, OpensWithTheCurrentSizeAndNothingLocked) {
    pictureSize(720, 576);
    // The size is set before the first Instance call because the window takes its values from the
    // movie when it opens.
    Ratio& window = fw::Instance<Ratio>();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Change Ratio"));
    EXPECT_EQ(window.current(1)->text(), QStringLiteral("720"));
    EXPECT_EQ(window.current(2)->text(), QStringLiteral("576"));
    EXPECT_EQ(window.newedit(1)->text(), QStringLiteral("720"));
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("576"));
    EXPECT_EQ(window.currentratio()->text(), QStringLiteral("1.25"));
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.25"));
    EXPECT_FALSE(window.Locked(geometry::Side::Width));
    EXPECT_FALSE(window.Locked(geometry::Side::Height));
    EXPECT_FALSE(window.newratioedit()->isEnabled());
    EXPECT_FALSE(window.newratiopopup()->isEnabled());
    // There is nothing to go back to: pictureSize also recorded 720 x 576 as the original size.
    EXPECT_FALSE(window.revert()->isEnabled());
    EXPECT_EQ(window.focusWidget(), window.newedit(1));
    EXPECT_EQ(&fw::Instance<Ratio>(), &window);  // one window only
}

TEST_F(RatioWindowTest, CurrentRatiosAndThePresetRows) {
    pictureSize(1920, 1080);
    Ratio& window = fw::Instance<Ratio>();
    EXPECT_EQ(window.currentratio()->text(), QStringLiteral("1.78"));
    ASSERT_EQ(window.newratiopopup()->count(), 6);
    EXPECT_EQ(window.newratiopopup()->itemText(3), QStringLiteral("1.77   (16:9 HDTV)"));
    EXPECT_EQ(window.newratiopopup()->itemText(2), QStringLiteral("1.66"));
    EXPECT_EQ(window.newratiopopup()->itemText(4), QStringLiteral("1.85"));
    // No row is selected on opening, even though the movie's ratio is close to one of the presets.
    EXPECT_EQ(window.newratiopopup()->ListIndex(), -1);
}

TEST_F(RatioWindowTest, APresetDerivesTheUnlockedSide) {
    pictureSize(720, 576);
    Ratio& window = fw::Instance<Ratio>();
    lockSide(window, 1);
    EXPECT_TRUE(window.Locked(geometry::Side::Width));
    // A locked side swaps its edit field for a plain text display of the same number, so it cannot
    // be typed over.
    EXPECT_TRUE(window.news(1)->isVisible());
    EXPECT_FALSE(window.newedit(1)->isVisible());
    EXPECT_TRUE(window.newratiopopup()->isEnabled());
    // Row 1 is 4:3, and with the width held at 720 the height becomes 720 × 3/4 = 540.
    window.newratiopopup()->SetListIndex(1);
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("540"));
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.33"));
    // The popup drops its selection once the row is applied; the ratio field carries the result
    // instead.
    EXPECT_EQ(window.newratiopopup()->ListIndex(), -1);

    lockSide(window, 2);  // the height locked, the width free again
    EXPECT_TRUE(window.Locked(geometry::Side::Height));
    EXPECT_FALSE(window.Locked(geometry::Side::Width));
    // The height of 540 from the previous preset is now the fixed side, so the next preset has to
    // recompute the width whatever is typed here.
    commit(window.newedit(1), QStringLiteral("720"));
    window.newratiopopup()->SetListIndex(3);
    EXPECT_EQ(window.newedit(1)->text(), QStringLiteral("960"));  // Round(16/9 × 540)
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.77"));
    // Committing the preset's text again keeps its exact value.
    commit(window.newratioedit(), QStringLiteral("1.77"));
    // Reading the text back as a plain 1.77 would give 1.77 × 540 = 955.8, that is 956, so this
    // tells the kept exact ratio from the shown one.
    EXPECT_EQ(window.newedit(1)->text(), QStringLiteral("960"));
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.77"));

    // The second click on the locked side releases it, and without a lock there is no side to
    // derive, so both ratio controls go off.
    lockSide(window, 2);
    EXPECT_FALSE(window.newratioedit()->isEnabled());
    EXPECT_FALSE(window.newratiopopup()->isEnabled());
}

TEST_F(RatioWindowTest, ATypedRatioIsAppliedAsTypedAndShownRounded) {
    pictureSize(1920, 1080);
    Ratio& window = fw::Instance<Ratio>();
    lockSide(window, 1);
    commit(window.newratioedit(), QStringLiteral("1.777"));
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.78"));
    // 1920 / 1.777 = 1080.47, rounded to 1080.
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("1080"));
    // Committing the shown text again keeps the ratio applied.
    commit(window.newratioedit(), QStringLiteral("1.78"));
    // Taking the shown 1.78 literally would give 1079, so an unchanged text must not replace the
    // stored ratio.
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("1080"));
}

TEST_F(RatioWindowTest, ARatioOfZeroOrBelowIsRefused) {
    pictureSize(720, 576);
    Ratio& window = fw::Instance<Ratio>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));  // the field gets the keyboard's focus
    lockSide(window, 1);
    // A valid ratio goes first, 720 / 1.5 = 480, so that each refusal below has a known state to
    // fall back to.
    commit(window.newratioedit(), QStringLiteral("1.5"));
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("480"));
    for (const char* typed : {"0", "-2", "0.0"}) {
        const int before = blinks.count;
        commit(window.newratioedit(), QString::fromLatin1(typed));
        // One blink per refusal, after which the field returns to the last accepted ratio and the
        // derived height is untouched.
        EXPECT_EQ(blinks.count, before + 1) << typed;
        EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.5")) << typed;
        EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("480")) << typed;
    }
}

TEST_F(RatioWindowTest, ACommittedSideIsRoundedAndTheNewRatioFollows) {
    pictureSize(720, 576);
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(2), QStringLiteral("405.6"));
    // 405.6 is rounded to 406 in the field and in its locked display, and the ratio follows from
    // the rounded side: 720 / 406 = 1.773.
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("406"));
    EXPECT_EQ(window.news(2)->text(), QStringLiteral("406"));
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.77"));
    commit(window.newedit(1), QStringLiteral("0"));
    // A width of zero yields no ratio, so the last one stays on show.
    EXPECT_EQ(window.newratioedit()->text(), QStringLiteral("1.77"));  // kept
}

TEST_F(RatioWindowTest, ALockNeedsANumberInItsField) {
    pictureSize(720, 576);
    Ratio& window = fw::Instance<Ratio>();
    // Locking fixes the number in the field, and an empty field has none to fix: the click blinks
    // and the side stays unlocked.
    window.newedit(1)->setText(QString());
    lockSide(window, 1);
    EXPECT_EQ(blinks.count, 1);
    EXPECT_FALSE(window.Locked(geometry::Side::Width));
}

TEST_F(RatioWindowTest, OkWithAMultipleOf4ResizesTheTrackAndCloses) {
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("320"));
    commit(window.newedit(2), QStringLiteral("180"));
    window.button(1)->click();
    // 320 and 180 are both multiples of 4 and the movie has no text track, so OK goes straight to
    // the resize.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dimensionsOf(1), Pixels(320, 180));
    EXPECT_TRUE(window.IsClosed());
    EXPECT_TRUE(Globals::Changes_Made());
    // Opened again, "Original Size…" offers the size the movie was opened with.
    Ratio& again = fw::Instance<Ratio>();
    // The track is now 320 x 180 while the recorded original is still 160 x 120, and that
    // difference enables the button.
    EXPECT_TRUE(again.revert()->isEnabled());
    again.revert()->click();
    // The button fills the two edit fields with the original size; resizing the track would still
    // take OK.
    EXPECT_EQ(again.newedit(1)->text(), QStringLiteral("160"));
    EXPECT_EQ(again.newedit(2)->text(), QStringLiteral("120"));
}

TEST_F(RatioWindowTest, TheMultipleOf4QuestionAndItsAnswers) {
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("718"));
    commit(window.newedit(2), QStringLiteral("576"));
    // Answers are zero-based positions in the button list checked below: 0 takes the suggestion, 1
    // cancels, 2 keeps the typed size.
    messages.answers = {1};  // "Cancel"
    window.button(1)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    const fw::Message& asked = messages.shown[0];
    EXPECT_EQ(asked.message, QStringLiteral("The Values for width and/or height are not multiples of 4."));
    EXPECT_TRUE(asked.explanation.endsWith(QStringLiteral("Korvel suggests you use 720x576 instead.")));
    EXPECT_EQ(asked.buttons, (QStringList{QStringLiteral("Use 720x576"), QStringLiteral("Cancel"),
                                          QStringLiteral("Use 718x576 anyway")}));
    // Cancel returns to the window with the track unchanged, so the same entry can be confirmed
    // again.
    EXPECT_FALSE(window.IsClosed());
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));

    messages.answers = {2};  // as typed
    // The question comes up anew on the second OK, and answer 2 lets 718 through although it is
    // not a multiple of 4.
    window.button(1)->click();
    EXPECT_EQ(dimensionsOf(1), Pixels(718, 576));
    EXPECT_TRUE(window.IsClosed());
}

// Escape and the close box did nothing in either question; both mean "Cancel".
TEST_F(RatioWindowTest, EscapeAndTheCloseBoxCancelBothQuestions) {
    // Relabels the second track as text, so that a resize has a text track to warn about.
    track(2).media.handler.subtype = mov::fourcc("text");
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("718"));
    commit(window.newedit(2), QStringLiteral("576"));
    {
        DialogKeys keys{DialogKeys::Answer::Escape};
        window.button(1)->click();
        // Only the first question appears: cancelling it ends the attempt before the text track is
        // considered.
        EXPECT_EQ(keys.shown,
                  QStringList{QStringLiteral("The Values for width and/or height are not multiples of 4.")});
        EXPECT_EQ(keys.leftOpen, 0);
    }
    EXPECT_FALSE(window.IsClosed());
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    // 720 x 576 needs no suggestion, so the loop below reaches the text track question directly.
    commit(window.newedit(1), QStringLiteral("720"));
    for (const DialogKeys::Answer answer : {DialogKeys::Answer::Escape, DialogKeys::Answer::CloseBox}) {
        // A new helper for each round keeps its list of shown dialogs to the one question of that
        // click.
        DialogKeys keys{answer};
        window.button(1)->click();
        EXPECT_EQ(keys.shown,
                  QStringList{QStringLiteral("The ratio of the Text Track(s) in the movie can not be changed.")});
        EXPECT_EQ(keys.leftOpen, 0);
        EXPECT_FALSE(window.IsClosed());
        EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    }
}

TEST_F(RatioWindowTest, SizesATrackCannotTakeAreRefusedBeforeAnyQuestion) {
    Ratio& window = fw::Instance<Ratio>();
    for (const char* width : {"0", "-720", "40000"}) {
        commit(window.newedit(1), QString::fromLatin1(width));
        commit(window.newedit(2), QStringLiteral("480"));
        // Counted after both fields are committed, so that a blink caused by the entries
        // themselves would not be mistaken for the one from OK.
        const int before = blinks.count;
        window.button(1)->click();
        EXPECT_EQ(blinks.count, before + 1) << width;
        // The range check has to come first: a width of 0 would otherwise bring up the multiple of
        // 4 question with 4x480 as its suggestion.
        EXPECT_TRUE(messages.shown.empty()) << width;
        EXPECT_FALSE(window.IsClosed());
    }
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
}

TEST_F(RatioWindowTest, ACroppedMovieShowsItsVisiblePictureAndScalesTheTrack) {
    // The amounts run top, bottom, left, right: 20 off the left and 20 off the right leave 160 -
    // 40 = 120 columns, with all 120 rows kept.
    ASSERT_TRUE(geometry::CreateCrop(movie(), 160, 120, {0, 0, 20, 20}));  // 120 x 120 visible
    Ratio& window = fw::Instance<Ratio>();
    EXPECT_EQ(window.current(1)->text(), QStringLiteral("120"));
    EXPECT_EQ(window.current(2)->text(), QStringLiteral("120"));
    // The visible 120 x 120 differs from the recorded 160 x 120, yet a crop alone does not offer
    // the original size.
    EXPECT_FALSE(window.revert()->isEnabled());
    commit(window.newedit(1), QStringLiteral("240"));
    commit(window.newedit(2), QStringLiteral("240"));
    window.button(1)->click();
    // The typed size applies to the visible part, so the whole track grows by 240/120 = 2, from
    // 160 x 120 to 320 x 240.
    EXPECT_EQ(dimensionsOf(1), Pixels(320, 240));
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(RatioWindowTest, AMovieCroppedWhenOpenedOffersItsKeptPictureAsTheOriginal) {
    ASSERT_TRUE(geometry::CreateCrop(movie(), 160, 120, {0, 0, 20, 20}));  // 120 x 120 visible
    // Called after the crop, so the size recorded as the original is that of the visible picture
    // and not the full 160 x 120 of the track.
    Globals::Infoget(*Globals::THEopenFile);  // as the open path records a movie
    EXPECT_EQ(Globals::emOriginalBaseMovieWidth, 120);
    EXPECT_EQ(Globals::emOriginalBaseMovieHeight, 120);
    Ratio& window = fw::Instance<Ratio>();
    EXPECT_FALSE(window.revert()->isEnabled());
    window.revert()->click();  // a disabled button takes no click
    EXPECT_EQ(window.newedit(1)->text(), QStringLiteral("120"));
    EXPECT_EQ(window.newedit(2)->text(), QStringLiteral("120"));
}

TEST_F(RatioWindowTest, AMaskThatHidesEverythingIsReported) {
    // A new bitmap has no pixel set, so as a clip mask it hides the whole picture. The 0 returned
    // means the mask was accepted.
    ASSERT_EQ(kits::GetTrackIndexMBS(movie(), 1)->SetTrackClipMask(mov::Bitmap(160, 120)), 0);
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("320"));
    commit(window.newedit(2), QStringLiteral("240"));
    window.button(1)->click();
    // 320 x 240 passes the range and multiple of 4 checks, which leaves this message as the only
    // one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.contains(QStringLiteral("no part of the picture visible")));
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
}

TEST_F(RatioWindowTest, ATextTrackIsWarnedAbout) {
    mov::Track& sound = track(2);
    // The handler subtype alone decides that this sound track counts as a text track.
    sound.media.handler.subtype = mov::fourcc("text");
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("320"));
    commit(window.newedit(2), QStringLiteral("240"));
    // The question is asked before the resize, so position 1, Cancel, leaves both the track and
    // the window as they were.
    messages.answers = {1};  // "Cancel"
    window.button(1)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].message,
              QStringLiteral("The ratio of the Text Track(s) in the movie can not be changed."));
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    EXPECT_FALSE(window.IsClosed());
}

TEST_F(RatioWindowTest, CancelAndEscapeCloseWithoutAChange) {
    Ratio& window = fw::Instance<Ratio>();
    commit(window.newedit(1), QStringLiteral("320"));
    // The typed 320 is still only in the field; Escape closes the window without applying it, and
    // the movie does not count as changed.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(dimensionsOf(1), Pixels(160, 120));
    EXPECT_FALSE(Globals::Changes_Made());
}

}  // namespace
