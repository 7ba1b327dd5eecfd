// The inserter window under the offscreen platform with a copy of a fixture movie open: its
// controls and settings from the preferences, the preview, Insert end to end, the detection
// and the mended faults of positions, static text and failures.

#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "inserter/TCgen.h"
#include "inserter/TrackBuild.h"
#include "platform/fw/Dialogs.h"
#include "platform/kits/MBS.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieAtomFixtures.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MovieInfo.h"
#include "state/MovieOpening.h"
#include "state/StateFixture.h"
#include "support/DialogKeys.h"

namespace {

namespace fs = std::filesystem;

class InserterWindowTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        openState();
    }
    // A copy of the fixture in a folder of the test's own, opened as the movie under edit.
    void open(const char* fixture) {
        const fs::path folder = fs::path(dir.path().toStdString()) / "movies";
        fs::create_directories(folder);
        const fs::path copy = folder / fixture;
        fs::copy_file(Fixture(fixture).toStdString(), copy, fs::copy_options::overwrite_existing);
        const fw::FolderItem file(copy);
        Globals::Inforeset();
        Globals::em = Globals::OpenEditableMovie(file);
        ASSERT_TRUE(Globals::em) << fixture;
        Globals::Infoget(file);
        Globals::emTracksArmed_Reset();
        Globals::Syncready = true;
        Globals::Changes_SaveOriginalValues();
        messages.shown.clear();
    }
    static void pref(const char* key, int32_t v) { KvlPrefsManager::SetPref(QLatin1String(key), v); }
    static void pref(const char* key, const char* v) { KvlPrefsManager::SetPref(QLatin1String(key), v); }
    static void pref(const char* key, bool v) { KvlPrefsManager::SetPref(QLatin1String(key), v); }
    static TCgen& inserter() { return fw::Instance<TCgen>(); }
    static void commit(controls::KvlEditField* field, const QString& text) {
        field->setText(text);
        field->action();
    }
    static size_t trackCount() { return mov::trackCount(*Globals::em); }
    std::string folder() const { return (fs::path(dir.path().toStdString()) / "movies").string(); }
    // The previews asked for are built once the event that asked has ended.
    static int previewsBuilt(TCgen& w) {
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.PreviewPending(); }, 60000));
        return w.PreviewCount();
    }
    // The answer "Continue" to the rate question, which these movies at 25 fps ask for at "24".
    void answerRateQuestion() { messages.answers.push_back(0); }
};

TEST_F(InserterWindowTest, OpensWithItsControlsFromThePreferencesAndOnePreview) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    ASSERT_FALSE(w.IsClosed());
    EXPECT_EQ(w.windowTitle(), "TC Inserter");
    EXPECT_EQ(w.centralWidget()->size(), QSize(668, 660));
    EXPECT_EQ(w.PreviewCount(), 1);  // the Open handlers' requests build nothing
    EXPECT_EQ(w.PreviewPanel()->currentIndex(), 1);
    ASSERT_TRUE(w.PreviewPlayer()->Movie());
    EXPECT_EQ(w.ModeSelector()->currentText(), "TimeCode");
    EXPECT_EQ(w.TCedit(0)->text(), "10");
    EXPECT_EQ(w.TCedit(3)->text(), "00");
    EXPECT_EQ(w.TCFrameRate()->currentText(), "24 fps");
    EXPECT_EQ(w.Settings().Font, "Monaco");
    EXPECT_EQ(w.FontSelector()->currentText(), "Monaco");
    EXPECT_EQ(w.FontSizeField()->text(), "24");
    EXPECT_EQ(w.Settings().FontColor[0], fw::Color::RGB(255, 255, 255));
    EXPECT_FALSE(w.TransparencyBlendSlider()->isEnabled());
    EXPECT_EQ(w.TransparencyBlendSlider()->value(), 4);
    EXPECT_FALSE(w.PosOutside()->isChecked());
    EXPECT_EQ(w.txt(0), nullptr);
    EXPECT_EQ(w.txt(24), nullptr);
    EXPECT_EQ(w.txt(25)->text(), "Insert into Movie:");
    // Places in window coordinates, whatever holds the control.
    const auto place = [&](QWidget* c) { return QRect(c->mapTo(w.centralWidget(), QPoint()), c->size()); };
    EXPECT_EQ(place(w.TCedit(2)), QRect(224, 97, 25, 22));
    EXPECT_EQ(place(w.FontColorSelector(1)), QRect(172, 372, 24, 20));
    EXPECT_EQ(place(w.PosEditField(1)), QRect(172, 503, 83, 22));
    EXPECT_EQ(place(w.Button(1)), QRect(568, 618, 80, 22));
    EXPECT_EQ(w.Button(1)->text(), "Insert");
    // A 160 x 120 movie fills the preview area's width.
    EXPECT_EQ(place(w.PreviewPlayer()), QRect(328, 125, 320, 256));
    // The box of 24-point timecode is wider than the 160-pixel picture: kept at 0, not negative.
    EXPECT_EQ(w.hpos(), 0);
    EXPECT_TRUE(messages.shown.empty());
    // The preview's track goes into the preview movie: the movie under edit is not changed.
    EXPECT_FALSE(Globals::Changes_Edited);
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(InserterWindowTest, AMovieWithoutVideoIsRefused) {
    open("sound_only.mov");
    EXPECT_TRUE(inserter().IsClosed());
    EXPECT_EQ(messages.texts(),
              QStringList{"This movie does not contain a video track. TC insertion not possible."});
}

TEST_F(InserterWindowTest, ChangesAreStoredAndRebuildThePreview) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    const int before = w.PreviewCount();
    commit(w.TCedit(3), QStringLiteral("27"));
    EXPECT_EQ(w.TCedit(3)->text(), "23");  // at 24 fps
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterTCFrames")).toInt32(), 23);
    EXPECT_EQ(previewsBuilt(w), before + 1);
    w.TCstart()->SetListIndex(1);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterStartTC")).toText(), "Start");
    EXPECT_EQ(previewsBuilt(w), before + 1);  // a start choice builds nothing
    w.ModeSelector()->SetListIndex(4);
    EXPECT_EQ(w.GenPanel()->currentIndex(), 4);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterModeNr")).toText(), "FN");
    EXPECT_EQ(previewsBuilt(w), before + 2);
    // A preset sets both positions and their fields, one preview, and stores nothing.
    w.FontSizeField()->setText(QStringLiteral("10"));
    w.FontSizeField()->action();
    const int beforePreset = previewsBuilt(w);
    w.Presets()->SetListIndex(8);  // "Bottom Right": box 45 x 13 in 160 x 120
    EXPECT_EQ(w.hpos(), 115);
    EXPECT_EQ(w.vpos(), 107);
    EXPECT_EQ(w.PosEditField(1)->text(), "115");
    EXPECT_EQ(w.PosEditField(0)->text(), "107");
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterBoxHorizontalPosition")).toInt32(), 0);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterBoxVerticalPosition")).toInt32(), 0);
    EXPECT_EQ(previewsBuilt(w), beforePreset + 1);
    EXPECT_EQ(w.Presets()->currentIndex(), -1);
    // Not checked either: a box wider than the picture goes left of it at "Top Right".
    commit(w.FontSizeField(), QStringLiteral("40"));
    w.Presets()->SetListIndex(2);
    EXPECT_LT(w.hpos(), 0);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterBoxHorizontalPosition")).toInt32(), 0);
}

// The fields of free text turned "," into "." in the field, the preference and the track.
TEST_F(InserterWindowTest, StaticTextKeepsItsCommas) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    w.ModeSelector()->SetListIndex(3);
    w.STedit()->setText(QStringLiteral("Take 1, scene 2"));
    EXPECT_EQ(w.Settings().ST, "Take 1, scene 2");
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterSTText")).toText(), "Take 1, scene 2");
}

// The preview stored a space into the static text, so that Insert put in a track of one space.
TEST_F(InserterWindowTest, AnEmptyStaticTextPreviewsAndIsStillRefused) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    const int before = w.PreviewCount();
    w.ModeSelector()->SetListIndex(3);
    EXPECT_EQ(previewsBuilt(w), before + 1);
    EXPECT_EQ(w.PreviewPanel()->currentIndex(), 1);
    EXPECT_TRUE(w.Settings().ST.isEmpty());
    const size_t tracks = trackCount();
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    EXPECT_EQ(messages.texts().last(), "No Text to insert.");
    EXPECT_EQ(trackCount(), tracks);
    EXPECT_FALSE(w.isHidden());  // shown again after the failed Insert
    EXPECT_FALSE(fw::IsWindowOfClassOpen<TCworking>());
}

TEST_F(InserterWindowTest, InsertAddsTheTimecodeTrackByReference) {
    open("h264_aac_tc25.mov");
    pref("TCInserterTCFrameRate", "25");
    pref("TCInserterStartTC", "Start");
    pref("TCInserterTCHours", 1);
    TCgen& w = inserter();
    const size_t tracks = trackCount();
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(w.IsClosed());
    ASSERT_EQ(trackCount(), tracks + 1);
    const std::string file = folder() + "/h264_aac_tc25_TC.mov";
    ASSERT_TRUE(fs::exists(file));
    const mov::Track& text = *mov::trackAt(*Globals::em, tracks + 1);
    EXPECT_EQ(text.media.type(), mov::fourcc("text"));
    mov::TextSample first;
    ASSERT_TRUE(mov::readTextSample(*Globals::em, text, 0, first));
    EXPECT_EQ(first.text, "01:00:00:00");
    // The 174-pixel box of 24-point timecode shows whole: the 160-pixel movie grows to hold it.
    EXPECT_EQ(mov::baseMovieSize(*Globals::em).width, 174);
    mov::TextDescription description;
    ASSERT_TRUE(mov::decodeTextDescription(text.media.samples.descriptions.at(0), description));
    EXPECT_EQ(description.textBox.right - description.textBox.left, 174);
    EXPECT_EQ(Globals::emTracksOriginalDuration(int32_t(tracks + 1)) > 0, true);
    EXPECT_TRUE(Globals::Changes_Edited);

    // The movie saved as a reference shows the text stream to ffprobe, which follows the reference.
    const std::string saved = folder() + "/saved.mov";
    ASSERT_TRUE(mov::saveReferenceMovie(*Globals::em, saved));
    size_t textStreams = 0;
    for (const auto& s : movtest::ffprobe(saved, "-enable_drefs 1 -show_streams"))
        if (s.count("codec_tag_string") && s.at("codec_tag_string") == "text")
            ++textStreams;
    EXPECT_EQ(textStreams, 1u);
    // GStreamer reads the text stream of a self-contained save.
    const std::string flat = folder() + "/flat.mov";
    ASSERT_TRUE(mov::saveSelfContainedMovie(*Globals::em, flat));
    bool discovered = false;
    const std::string report =
        movtest::runCommand("gst-discoverer-1.0 " + movtest::quoted(flat) + " 2>&1", &discovered);
    EXPECT_TRUE(discovered) << report;
    EXPECT_NE(report.find("subtitles #"), std::string::npos) << report;
    EXPECT_NE(report.find("Timed Text"), std::string::npos) << report;

    // A second insert finds the name taken and counts.
    messages.shown.clear();
    TCgen& again = inserter();
    QTest::mouseClick(again.Button(1), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(folder() + "/h264_aac_tc25_TC1.mov"));
}

TEST_F(InserterWindowTest, AFontNotInstalledIsToldAndShowsNoPreview) {
    open("h264_aac_tc25.mov");
    pref("TCInserterFont", "No Such Family Anywhere");
    TCgen& w = inserter();
    EXPECT_TRUE(w.Settings().Font.isEmpty());
    EXPECT_EQ(w.FontSelector()->currentIndex(), -1);
    EXPECT_EQ(w.PreviewPanel()->currentIndex(), 0);
    EXPECT_EQ(messages.texts(),
              QStringList{"The chosen Font is not available\n\nPlease choose another font."});
}

// A file that could not be written was reported and the build went on to add its track.
TEST_F(InserterWindowTest, ATrackFileThatCannotBeWrittenAddsNothing) {
    open("h264_aac_tc25.mov");
    pref("TCInserterTCFrameRate", "25");
    TCgen& w = inserter();
    Globals::THEopenFile = fw::FolderItem(fs::path(folder()) / "gone" / "h264_aac_tc25.mov");
    const size_t tracks = trackCount();
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    bool isNumber = false;
    EXPECT_LT(messages.shown.front().message.toInt(&isNumber), 0);
    EXPECT_TRUE(isNumber) << messages.shown.front().message.toStdString();
    EXPECT_EQ(trackCount(), tracks);
    EXPECT_FALSE(w.isHidden());
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(InserterWindowTest, TheRateQuestionCanCancelTheInsert) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    const size_t tracks = trackCount();
    messages.answers.push_back(1);  // "Cancel"
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back().message,
              "The Framerate of the TimeCode Track and the Movie don't match.");
    EXPECT_EQ(trackCount(), tracks);
    EXPECT_FALSE(fs::exists(folder() + "/h264_aac_tc25_TC.mov"));
    EXPECT_FALSE(w.isHidden());
}

// Escape did not press Cancel nor Return Insert, and the window had no close box.
TEST_F(InserterWindowTest, EscapeCancelsReturnInsertsAndTheCloseBoxCancels) {
    open("h264_aac_tc25.mov");
    const size_t tracks = trackCount();
    {
        TCgen& w = inserter();
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        w.PosOutside()->setFocus();
        QTest::keyClick(w.PosOutside(), Qt::Key_Escape);
        EXPECT_TRUE(w.IsClosed());
    }
    {
        TCgen& w = inserter();
        w.close();  // what the close box does
        EXPECT_TRUE(w.IsClosed());
    }
    TCgen& w = inserter();
    answerRateQuestion();
    w.FontBoldCheckBox()->setFocus();
    QTest::keyClick(w.FontBoldCheckBox(), Qt::Key_Return);
    EXPECT_EQ(trackCount(), tracks + 1);
    EXPECT_TRUE(w.IsClosed());
    EXPECT_EQ(messages.shown.back().message, "The Framerate of the TimeCode Track and the Movie don't match.");
}

// A press and its release queued together (a tap, xdotool): the pending edit's commit rebuilt
// the preview under the press and let the release through first, so the click was lost and the
// control stayed down.
TEST_F(InserterWindowTest, AQuickClickWithAnEditPendingWorksTheFirstTime) {
    open("h264_aac_tc25.mov");
    enum Target { Insert, Cancel, Bold };
    for (const Target target : {Bold, Insert, Cancel}) {
        TCgen& w = inserter();
        const size_t tracks = trackCount();
        const bool bold = w.Settings().FontBold;
        QAbstractButton* control = target == Bold ? static_cast<QAbstractButton*>(w.FontBoldCheckBox())
                                                  : w.Button(target == Insert ? 1 : 0);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.TCedit(3)->setFocus();
        w.TCedit(3)->selectAll();
        QTest::keyClicks(w.TCedit(3), QStringLiteral("7"));
        const int previews = previewsBuilt(w);
        if (target == Insert)
            answerRateQuestion();
        // The release waits in the queue while the press is handled, as the window system hands
        // them over.
        const QPoint at(6, control->height() / 2);
        QCoreApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonRelease, at, control->mapToGlobal(at),
                                                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterTCFrames")).toInt32(), 7) << target;
        switch (target) {
            case Bold:
                EXPECT_GT(previewsBuilt(w), previews);
                EXPECT_EQ(w.Settings().FontBold, !bold);
                EXPECT_FALSE(control->isDown());
                w.WinClose();
                break;
            case Insert:
                EXPECT_EQ(trackCount(), tracks + 1);
                EXPECT_TRUE(w.IsClosed());
                break;
            case Cancel:
                EXPECT_EQ(trackCount(), tracks);
                EXPECT_TRUE(w.IsClosed());
                break;
        }
        pref("TCInserterTCFrames", 0);
    }
}

// The rate question ignored Escape and its close box; both mean "Cancel".
TEST_F(InserterWindowTest, EscapeAndTheCloseBoxCancelTheRateQuestion) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    const size_t tracks = trackCount();
    for (const DialogKeys::Answer answer : {DialogKeys::Answer::Escape, DialogKeys::Answer::CloseBox}) {
        DialogKeys keys{answer};
        QTest::mouseClick(w.Button(1), Qt::LeftButton);
        EXPECT_EQ(keys.shown, QStringList{"The Framerate of the TimeCode Track and the Movie don't match."});
        EXPECT_EQ(keys.leftOpen, 0);
        EXPECT_EQ(trackCount(), tracks);
        EXPECT_FALSE(w.isHidden());
    }
}

// An exception during Insert left the progress window up and the inserter hidden for good.
TEST_F(InserterWindowTest, AnExceptionDuringInsertBringsTheInserterBack) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    const fw::MessageHandler previous =
        fw::SetMessageHandler([](const fw::Message&) -> int { throw std::runtime_error("no dialog"); });
    EXPECT_THROW(w.Button_Action(1), std::runtime_error);
    fw::SetMessageHandler(previous);
    EXPECT_FALSE(w.isHidden());
    EXPECT_FALSE(fw::IsWindowOfClassOpen<TCworking>());
}

// Detection compared rates exactly (30000/1001 became "24 fps") and entered the frames under
// the rate selected before.
TEST_F(InserterWindowTest, DetectionFillsTheTimecodePage) {
    open("mjpeg_pcm_2997df.mov");
    pref("TCInserterTCFrameRate", "25");
    pref("TCInserterModeNr", "ST");
    TCgen& w = inserter();
    messages.answers.push_back(0);  // "Yes"
    w.DetectButton()->click();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.front().message,
              "TimeCode detected: 00:59:59:28\nTimeCode Format detected: 29.97 Drop");
    EXPECT_EQ(w.Settings().FrameRateTC, "29.97d");
    EXPECT_EQ(w.TCedit(3)->text(), "28");
    EXPECT_EQ(w.Settings().TC, (std::array<int32_t, 4>{0, 59, 59, 28}));
    EXPECT_EQ(w.Settings().ModeNr, inserter::Mode::TC);
    EXPECT_EQ(w.Settings().StartTC, "Current");
    EXPECT_EQ(w.GenPanel()->currentIndex(), 0);
}

TEST_F(InserterWindowTest, DetectionAt25AndWithoutATimecodeTrack) {
    open("h264_aac_tc25.mov");
    TCgen& w = inserter();
    messages.answers.push_back(0);
    w.DetectButton()->click();
    EXPECT_EQ(w.Settings().FrameRateTC, "25");
    EXPECT_EQ(w.Settings().TC, (std::array<int32_t, 4>{1, 0, 0, 0}));
    w.WinClose();
    open("video_23976.mov");
    messages.shown.clear();
    inserter().DetectButton()->click();
    EXPECT_EQ(messages.texts(), QStringList{"No TimeCode information detected."});
}

// Positions are checked when a position or the font size is committed; ticking or unticking
// "outside" re-checks nothing by itself.
TEST_F(InserterWindowTest, PositionsAreCheckedWhenTheyOrTheFontSizeAreCommitted) {
    open("h264_aac_tc25.mov");
    pref("TCInserterFontSize", 10);
    TCgen& w = inserter();
    commit(w.PosEditField(0), QStringLiteral("200"));
    EXPECT_EQ(w.vpos(), 107);  // 120 - 13
    w.PosOutside()->setChecked(true);
    commit(w.PosEditField(1), QStringLiteral("-40"));
    EXPECT_EQ(w.hpos(), -40);
    w.PosOutside()->setChecked(false);
    EXPECT_FALSE(KvlPrefsManager::GetPref(QStringLiteral("TCInserterPosOutside")).toBoolean());
    EXPECT_EQ(w.hpos(), -40);
    EXPECT_EQ(w.PosEditField(1)->text(), "-40");
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterBoxHorizontalPosition")).toInt32(), -40);
    commit(w.FontSizeField(), QStringLiteral("20"));
    EXPECT_EQ(w.hpos(), 0);
    EXPECT_EQ(KvlPrefsManager::GetPref(QStringLiteral("TCInserterBoxHorizontalPosition")).toInt32(), 0);
    EXPECT_EQ(w.vpos(), 94);  // 120 - 26
}

TEST_F(InserterWindowTest, AnOutsidePositionMovesTheMoviesTracksOnceTheTrackIsIn) {
    open("h264_aac_tc25.mov");
    pref("TCInserterTCFrameRate", "25");
    pref("TCInserterPosOutside", true);
    pref("TCInserterBoxHorizontalPosition", -40);
    TCgen& w = inserter();
    ASSERT_EQ(w.hpos(), -40);
    const mov::Matrix before = mov::trackMatrix(*mov::trackAt(*Globals::em, 1));
    const size_t tracks = trackCount();
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    ASSERT_EQ(trackCount(), tracks + 1);
    EXPECT_EQ(mov::trackMatrix(*mov::trackAt(*Globals::em, 1)).tx, before.tx + (40 << 16));
    EXPECT_EQ(mov::trackMatrix(*mov::trackAt(*Globals::em, tracks + 1)).tx, 0);
    EXPECT_EQ(mov::baseMovieSize(*Globals::em).width, 160 + 40);
}

// The tracks were moved before the track was added and stayed moved when adding failed.
TEST_F(InserterWindowTest, AFailedAddMovesNothing) {
    open("h264_aac_tc25.mov");
    const std::string damaged = folder() + "/damaged_TC.mov";
    movtest::writeWholeFile(damaged, mov::Bytes(64, 0x5A));
    const mov::Matrix before = mov::trackMatrix(*mov::trackAt(*Globals::em, 1));
    const size_t tracks = trackCount();
    EXPECT_FALSE(inserter::AddTextTrackToMovie(damaged, {-40, -10}, std::nullopt));
    EXPECT_EQ(messages.texts().last(), "TC track creation failed.");
    EXPECT_EQ(trackCount(), tracks);
    EXPECT_EQ(mov::trackMatrix(*mov::trackAt(*Globals::em, 1)), before);
}

// A cropped movie limited positions by the full picture, where the copied mask hid the text.
TEST_F(InserterWindowTest, ACroppedMovieKeepsTheBoxInItsVisiblePicture) {
    open("h264_aac_tc25.mov");
    mov::Bitmap mask(160, 120);
    for (int32_t y = 8; y < 112; ++y)
        for (int32_t x = 16; x < 144; ++x)
            mask.set(x, y, true);
    ASSERT_EQ(kits::GetTrackIndexMBS(*Globals::em, 1)->SetTrackClipMask(mask), 0);
    pref("TCInserterFontSize", 10);
    pref("TCInserterTCFrameRate", "25");
    pref("TCInserterPosOutside", true);
    pref("TCInserterBoxHorizontalPosition", 500);
    TCgen& w = inserter();
    EXPECT_EQ(w.VisiblePicture(), (mov::PixelBox{16, 8, 144, 112}));
    EXPECT_EQ(w.hpos(), 128 - 72);  // "outside" does not hold in a cropped movie
    commit(w.PosEditField(0), QStringLiteral("4"));
    const size_t tracks = trackCount();
    QTest::mouseClick(w.Button(1), Qt::LeftButton);
    ASSERT_EQ(trackCount(), tracks + 1);
    const mov::Track& text = *mov::trackAt(*Globals::em, tracks + 1);
    mov::TextDescription d;
    ASSERT_TRUE(mov::decodeTextDescription(text.media.samples.descriptions.at(0), d));
    EXPECT_EQ(d.textBox.left, 16 + 56);
    EXPECT_EQ(d.textBox.top, 8 + 4);
    std::optional<mov::Bitmap> copied;
    ASSERT_TRUE(mov::trackClipMask(text, copied));
    EXPECT_EQ(copied, mask);
}

}  // namespace
