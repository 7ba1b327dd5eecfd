// The import, remove and playback-speed windows under the offscreen platform, on fixture movies.

#include <QPointer>
#include <QTest>
#include <functional>

#include "TracksFixture.h"
#include "controls/BlinkCounter.h"
#include "controls/NumericText.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"
#include "support/DialogKeys.h"
#include "support/OpenDialogAnswer.h"
#include "tracks/AddTrack.h"
#include "tracks/DelTrack.h"
#include "tracks/MovieDuration.h"

namespace {

QStringList rows(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// The ASSERT leaves only this helper, not the test that calls it, so after a window that never
// showed the test goes on without any click.
void doubleClickRow(QListWidget& list, int row) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    // visualItemRect gives viewport coordinates, which is why both clicks go to the viewport and
    // not to the list itself.
    const QPoint at = list.visualItemRect(list.item(row)).center();
    // A double-click follows a first click at the same place, as a hand gives it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

void pressKey(QWidget& widget, Qt::Key key) {
    QTest::keyClick(&widget, key);
}

class TrackWindowsTest : public TracksFixture {
  protected:
    // Reads the edited movie that open() has put into the shared state, so open() must have run
    // first.
    size_t count() const { return mov::trackCount(*Globals::em); }
    // The import window after choosing `file` in its open dialog; null when it closed at once.
    QPointer<tracks::AddTrack> importFrom(const QString& file) {
        // The answer has to stand ready before the window is made, because the open dialog is
        // asked while Instance creates the window.
        OpenDialogAnswer answer(file);
        QPointer<tracks::AddTrack> window(&fw::Instance<tracks::AddTrack>());
        // Copied into the fixture because `answer` ends with this method, while the tests look at
        // the requests afterwards.
        requests = answer.requests;
        // A window that closed itself may be deleted already, which makes the QPointer null, or
        // still exist in the closed state. Both count as closed.
        if (window && window->IsClosed())
            return nullptr;
        return window;
    }
    // The speed window once its count is over.
    tracks::MovieDuration& countedSpeedWindow() {
        tracks::MovieDuration& window = fw::Instance<tracks::MovieDuration>();
        // qWaitFor runs the event loop while it waits, so the count can go on. The wait ends when
        // the counter stops, whether the count succeeded or failed, or after 60 seconds with a
        // recorded failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.FrameCounter()->isActive(); }, 60000));
        return window;
    }
    // Enters text as a user would: selecting everything first makes the keys replace the old text,
    // and Return commits it.
    static void type(controls::KvlEditField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Filled by importFrom() with the open dialogs asked during its last call.
    std::vector<fw::OpenDialogRequest> requests;
    BlinkCounter blinks;
};

// Each case ends the import at an earlier or later stage: no file chosen, a missing file, a file
// that is no movie, and a movie without tracks. The edited movie must keep its three tracks in all
// of them.
TEST_F(TrackWindowsTest, ImportWindowIsNeverShownWhenTheFileGivesNoMovieWithTracks) {
    open("h264_aac_tc25.mov");
    const QString text = dir.filePath("notes.txt");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a movie");
    notes.close();
    // A movie whose tracks were all removed.
    std::shared_ptr<mov::Movie> empty =
        Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture("sound_only.mov")));
    // Track numbers start at 1. The fixture has a single track, so removing it leaves a movie that
    // can still be saved and opened but lists nothing.
    ASSERT_TRUE(mov::deleteTrack(*empty, 1));
    const QString emptyFile = dir.filePath("empty.mov");
    ASSERT_TRUE(mov::saveReferenceMovie(*empty, emptyFile.toStdString()));
    struct Case {
        std::optional<QString> file;
        QStringList messages;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {dir.filePath("gone.mov"), {"Couldn't open the selected file."}},
        {text, {"Couldn't open the selected file.\n\nThe selected file may be not a movie file."}},
        {emptyFile, {"The selected movie contains no tracks."}},
    };
    for (const Case& c : cases) {
        // The messages pile up over the loop, so without this each case would also see the texts
        // of the cases before it.
        messages.shown.clear();
        OpenDialogAnswer answer(c.file);
        fw::Instance<tracks::AddTrack>();
        EXPECT_FALSE(fw::IsWindowOfClassOpen<tracks::AddTrack>());
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(count(), 3u);
    }
}

// Only the request is examined here, so the window that importFrom() returns is ignored. The
// expected start folder is the one of the movie passed to open().
TEST_F(TrackWindowsTest, ImportDialogStartsBesideTheOpenedMovie) {
    open("h264_aac_tc25.mov");
    importFrom(QString());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Select a File");
    EXPECT_EQ(requests[0].filter, "QuickTime Video;special/any;");
    ASSERT_TRUE(requests[0].initialFolder);
    EXPECT_EQ(requests[0].initialFolder->NativePath(),
              QFileInfo(Fixture("h264_aac_tc25.mov")).absolutePath());
}

TEST_F(TrackWindowsTest, AForeignFileListsItsTracksUnderItsOwnNameAndImportsTheSound) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::AddTrack> window = importFrom(Fixture("foreign.avi"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Import Track:");
    EXPECT_EQ(window->TrackName()->text(), "foreign.avi");
    EXPECT_EQ(rows(*window->TrackList()), (QStringList{"Video Track", "Audio Track"}));
    EXPECT_EQ(window->TrackList()->currentRow(), 0);
    // Without a selection Import only flashes the menu bar.
    window->TrackList()->clearSelection();
    // The window has to survive this click, because the double-click below uses the same list.
    window->Button(1)->click();
    EXPECT_EQ(blinks.count, 1);
    EXPECT_TRUE(window->isVisible());
    doubleClickRow(*window->TrackList(), 1);
    // The null test comes first because a successful import may have deleted the window already.
    EXPECT_TRUE(!window || window->IsClosed());
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    // The movie had three tracks. The imported one is appended, so it is found as number 4.
    ASSERT_EQ(count(), 4u);
    EXPECT_EQ(mov::fourccText(mov::mediaType(*mov::trackAt(*Globals::em, 4))), "soun");
}

// The Opus stream is left out of the opened movie, so the list holds only the video row, and the
// message is the only place where the user learns of the sound.
TEST_F(TrackWindowsTest, AForeignFileNamesTheStreamsAMovieCannotHoldBeforeItsList) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::AddTrack> window = importFrom(Fixture("h264_opus.mkv"));
    ASSERT_TRUE(window);
    EXPECT_EQ(messages.texts(),
              QStringList{"Korvel opened the file without these streams, which a movie cannot hold:\n"
                          "- Sound stream 1 (opus): the sound codec opus cannot be stored in a movie as it is."});
    EXPECT_EQ(rows(*window->TrackList()), QStringList{"Video Track"});
    window->WinClose();
    // A movie of its own, opened directly, has nothing to tell.
    messages.shown.clear();
    window = importFrom(Fixture("sound_only.mov"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(messages.shown.empty());
    window->WinClose();
}

TEST_F(TrackWindowsTest, AVideoTrackIsRefusedAndTheWindowCloses) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::AddTrack> window = importFrom(Fixture("video_23976.mov"));
    ASSERT_TRUE(window);
    EXPECT_EQ(rows(*window->TrackList()), QStringList{"Video Track"});
    // Return on the list acts like the Import button, here on the first row, which is selected
    // when the window opens.
    pressKey(*window->TrackList(), Qt::Key_Return);
    EXPECT_EQ(messages.texts(),
              QStringList{"TrackImport failed.\n\nCurrently Korvel is not able to import a video "
                          "track.\nThis feature may be added in future versions."});
    EXPECT_TRUE(!window || window->IsClosed());
    EXPECT_EQ(count(), 3u);
}

TEST_F(TrackWindowsTest, ADoubleClickRemovesATrackOnlyAfterTheConfirmation) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::DelTrack> window(&fw::Instance<tracks::DelTrack>());
    EXPECT_EQ(window->windowTitle(), "Remove Track");
    EXPECT_EQ(rows(*window->TrackList()), (QStringList{"Video Track", "Audio Track", "tmcd"}));
    // The answer is an index into the buttons, which are "Remove" and "Cancel" in this order, so 1
    // cancels.
    messages.answers = {1};  // Cancel
    doubleClickRow(*window->TrackList(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    // This refers into the list of shown messages, so it is read only before the second question
    // adds an entry to that list.
    const fw::Message& asked = messages.shown[0];
    EXPECT_EQ(asked.icon, fw::Message::Icon::Caution);
    EXPECT_EQ(asked.message, "Do you really want to remove this track ?");
    EXPECT_EQ(asked.explanation,
              "You can't undo this operation !\n\nNote: No data will be actually deleted. This "
              "operation removes only the reference of the track.");
    EXPECT_EQ(asked.buttons, (QStringList{"Remove", "Cancel"}));
    EXPECT_EQ(count(), 3u);
    ASSERT_TRUE(window && window->isVisible());
    // A cancelled removal leaves the selection alone, so the button below asks about the same
    // audio track.
    EXPECT_EQ(window->TrackList()->currentRow(), 1);
    // "Remove" asks again; this time the answer is Remove.
    window->Button(1)->click();
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(count(), 2u);
    // With the audio track gone, the timecode track moves up from number 3 to number 2.
    EXPECT_EQ(mov::fourccText(mov::mediaType(*mov::trackAt(*Globals::em, 2))), "tmcd");
    EXPECT_TRUE(!window || window->IsClosed());
}

// The confirmation ignored Escape and its close box; both mean "Cancel".
TEST_F(TrackWindowsTest, EscapeAndTheCloseBoxCancelTheRemoval) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::DelTrack> window(&fw::Instance<tracks::DelTrack>());
    for (const DialogKeys::Answer answer : {DialogKeys::Answer::Escape, DialogKeys::Answer::CloseBox}) {
        // The keys must be set up before the click, because the question is shown and answered
        // inside click(). A new object for each round keeps the shown texts of the two answers
        // apart.
        DialogKeys keys{answer};
        window->Button(1)->click();
        EXPECT_EQ(keys.shown, QStringList{"Do you really want to remove this track ?"});
        EXPECT_EQ(keys.leftOpen, 0);
        EXPECT_EQ(count(), 3u);
        // The same window serves both rounds, so a cancelled question must leave it open. The
        // ASSERT stops the test before the next round would use a null pointer.
        ASSERT_TRUE(window && window->isVisible());
    }
}

// Return without a selection must ask nothing and only flash, and Escape then closes the window
// with all three tracks still there.
TEST_F(TrackWindowsTest, RemoveWithoutASelectionFlashesAndCancelChangesNothing) {
    open("h264_aac_tc25.mov");
    QPointer<tracks::DelTrack> window(&fw::Instance<tracks::DelTrack>());
    window->TrackList()->clearSelection();
    pressKey(*window->TrackList(), Qt::Key_Return);
    EXPECT_EQ(blinks.count, 1);
    EXPECT_TRUE(messages.shown.empty());
    pressKey(*window->TrackList(), Qt::Key_Escape);
    EXPECT_TRUE(!window || window->IsClosed());
    EXPECT_EQ(count(), 3u);
}

TEST_F(TrackWindowsTest, SpeedWindowShowsTheCountedSpeedAndAPresetDrivesTheOtherInputs) {
    open("h264_aac_tc25.mov");
    tracks::MovieDuration& window = countedSpeedWindow();
    EXPECT_EQ(window.windowTitle(), "Change Movie Playback Speed");
    EXPECT_EQ(window.framestext()->text(), "100");
    EXPECT_EQ(window.actualspeed()->text(), "25 fps");
    EXPECT_EQ(window.actuallength()->text(), "0:00:04.00");
    EXPECT_EQ(window.actualpercent()->text(), "100 %");
    EXPECT_TRUE(window.newlength()->isEnabled());
    EXPECT_FALSE(window.button(1)->isHidden());
    EXPECT_FALSE(window.button(0)->isHidden());
    EXPECT_TRUE(window.ProgressWheel1()->isHidden());
    EXPECT_EQ(window.speedmenu()->count(), 5);
    // The menu shows no choice, neither now nor after a preset was taken, as the second check of
    // the index below confirms.
    EXPECT_EQ(window.speedmenu()->currentIndex(), -1);
    window.speedmenu_Change(0);
    EXPECT_EQ(window.newspeed()->text(), "23.976");
    EXPECT_EQ(window.newlength()->text(), "0:00:04.17");
    EXPECT_EQ(window.newpercent()->text(), "104.271");
    EXPECT_EQ(window.speedmenu()->currentIndex(), -1);
    const int64_t scale = mov::movieTimeScale(*Globals::em);
    window.button(1)->click();
    // The new length is counted in units of the movie's time scale and rounded to the nearest one.
    // With a scale of 600, for example, 60000 / 23.976 = 2502.5025 would become 2503.
    EXPECT_EQ(int64_t(mov::trackTimeDuration(*mov::trackAt(*Globals::em, 1))),
              std::llround(100 * scale / 23.976));
    // The class is asked instead of `window`, since the object behind that reference may be gone
    // once the button has closed it.
    EXPECT_FALSE(fw::IsWindowOfClassOpen<tracks::MovieDuration>());
}

TEST_F(TrackWindowsTest, ClosingTheSpeedWindowDuringTheCountStopsIt) {
    // A movie whose count fails would say so at the count's end: a closed window says nothing.
    open("sound_only.mov");
    const std::function<void(tracks::MovieDuration&)> closers[] = {
        [](tracks::MovieDuration& w) { w.WinClose(); },
        [](tracks::MovieDuration& w) { w.close(); },  // the close box
    };
    for (const auto& closeWindow : closers) {
        QPointer<tracks::MovieDuration> window(&fw::Instance<tracks::MovieDuration>());
        // If the count were over already, closing the window would prove nothing about stopping
        // it.
        ASSERT_TRUE(window->FrameCounter()->isActive());
        closeWindow(*window);
        // The QPointer turns null when the window is deleted. Looking at the messages only after
        // that also catches a message that came late, between closing and deletion.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window; }, 60000));
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(TrackWindowsTest, ASpeedTypedDuringTheCountTakesEffectWhenItEnds) {
    open("h264_aac_tc25.mov");
    tracks::MovieDuration& window = fw::Instance<tracks::MovieDuration>();
    ASSERT_TRUE(window.FrameCounter()->isActive());
    window.newspeed()->setText(QStringLiteral("50"));
    // action() commits the text without any key press, while the count is still running.
    window.newspeed()->action();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.FrameCounter()->isActive(); }, 60000));
    EXPECT_EQ(window.newfps(), 50);
    // These two need the result of the count: 100 frames at 50 fps last 2 seconds, which is 50
    // percent of the 4 seconds at 25 fps.
    EXPECT_EQ(window.newlength()->text(), "0:00:02.00");
    EXPECT_EQ(window.newpercent()->text(), "50.0");
}

// The window first accepts 50 percent, which means 50 fps. That differs from the movie's own 25
// fps, so a refusal that fell back to the original speed and not to the last accepted one would
// fail here.
TEST_F(TrackWindowsTest, ZeroAndNegativeInputsAreRefusedWithTheLastAcceptedTextBack) {
    open("h264_aac_tc25.mov");
    tracks::MovieDuration& window = countedSpeedWindow();
    type(window.newpercent(), QStringLiteral("50"));
    EXPECT_EQ(window.newfps(), 50);
    // The length field gets three kinds of bad input: zero, a negative time, and separators
    // without any number.
    const std::pair<controls::KvlEditField*, const char*> cases[] = {
        {window.newspeed(), "0"},  {window.newspeed(), "-5"},        {window.newpercent(), "0"},
        {window.newlength(), "0"}, {window.newlength(), "-1:00:00"}, {window.newlength(), "::"}};
    for (const auto& [field, text] : cases) {
        // Taken before typing, since the refused text must give way to what the field showed at
        // this moment.
        const QString before = field->text();
        type(field, QString::fromLatin1(text));
        EXPECT_EQ(field->text(), before) << text;
        EXPECT_EQ(window.newfps(), 50) << text;
    }
    // One flash for each refused input, and none for the accepted 50 percent at the start.
    EXPECT_EQ(blinks.count, int(std::size(cases)));
}

// The field shows the typed 3.333 seconds shortened to 3.33. Committing that text again would
// change the speed from 100 / 3.333 = 30.003 to 100 / 3.33 = 30.030 fps, and the comparison after
// the focus change would notice it.
TEST_F(TrackWindowsTest, ALengthRewrittenByTheWindowIsNotCommittedAgainWhenTheFieldIsLeft) {
    open("h264_aac_tc25.mov");
    tracks::MovieDuration& window = countedSpeedWindow();
    window.activateWindow();
    // Qt delivers the focus changes this test depends on only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    type(window.newlength(), QStringLiteral("3.333"));
    EXPECT_EQ(window.newlength()->text(), "0:00:03.33");
    const double typed = 25 * 4 / 3.333;
    EXPECT_DOUBLE_EQ(window.newfps(), typed);
    window.newpercent()->setFocus();  // leaving the length field
    EXPECT_DOUBLE_EQ(window.newfps(), typed);
    EXPECT_EQ(window.newspeed()->text(), QString::fromStdString(controls::Str(typed)));
}

// OK closes the window even if no new speed was entered, and the movie's duration must then be
// exactly the one read before.
TEST_F(TrackWindowsTest, OkWithoutANewSpeedClosesAndChangesNothing) {
    open("h264_aac_tc25.mov");
    const uint64_t before = mov::movieTimeDuration(*Globals::em);
    countedSpeedWindow().button(1)->click();
    EXPECT_FALSE(fw::IsWindowOfClassOpen<tracks::MovieDuration>());
    EXPECT_EQ(mov::movieTimeDuration(*Globals::em), before);
    EXPECT_TRUE(messages.shown.empty());
}

// Here the count itself fails. The window stays open, but with OK (button 1) hidden and the length
// field disabled only Cancel (button 0) is left.
TEST_F(TrackWindowsTest, AMovieWithoutFramesSaysSoOnceAndOffersOnlyCancel) {
    open("sound_only.mov");
    tracks::MovieDuration& window = countedSpeedWindow();
    EXPECT_EQ(messages.texts(), QStringList{"Error determinating Number Of Frames."});
    EXPECT_TRUE(window.button(1)->isHidden());
    EXPECT_FALSE(window.button(0)->isHidden());
    EXPECT_FALSE(window.newlength()->isEnabled());
    EXPECT_EQ(window.actualspeed()->text(), "n/a");
}

}  // namespace
