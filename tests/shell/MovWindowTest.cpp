// The movie window itself under the offscreen platform: a fixture opened as the program opens
// it, keys pressed with QTest, players' positions and the window's geometry read back.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "movie/BoundsPrinter.h"
#include "movie/Info.h"
#include "movie/Mov.h"
#include "movie/MovieLayout.h"
#include "movie/Pointer.h"
#include "movie/SaveAsDialog.h"
#include "movie/TextInsert.h"
#include "platform/av/PlaybackTestSupport.h"
#include "platform/av/VideoTestSupport.h"
#include "platform/fw/Screens.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackSound.h"
#include "platform/mov/TrackTime.h"
#include "shell/AppFixture.h"
#include "shell/Windows.h"
#include "state/MenuBar1.h"
#include "state/MovieOpening.h"
#include "support/OpenDialogAnswer.h"
#include "tracks/AddTrack.h"
#include "tracks/DelTrack.h"
#include "tracks/MovieDuration.h"

namespace tools {
// A tool window of the ratio class, as the movie window's menus see it.
class Ratio : public fw::Window {
    Q_OBJECT
};
}  // namespace tools

namespace {

// A player that plays has moved on from `start` by up to the time that passed since `since` (at
// `rate`), and a frame or two either way; the wall clock of a busy machine decides how far.
void ExpectPlayedFrom(double position, double start, const QElapsedTimer& since, double rate = 1) {
    const double played = rate * double(since.elapsed()) / 1000.0;
    EXPECT_GE(position, std::min(start, start + played) - 0.1) << "from " << start;
    EXPECT_LE(position, std::max(start, start + played) + 0.1) << "from " << start;
}

class MovWindowTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
        previousDialog_ = movie::SetSaveDialogHandler([this](const movie::SaveAsDialog&) {
            ++saveDialogs;
            return saveAnswer;
        });
    }
    void TearDown() override {
        movie::SetSaveDialogHandler(std::move(previousDialog_));
        movie::ShowPointer();
        AppFixture::TearDown();
    }
    // The save dialog's answer: a path, or nothing for Cancel.
    std::optional<QString> saveAnswer;
    int saveDialogs = 0;
    movie::SaveDialogHandler previousDialog_;
    Mov& open(const char* fixture) {
        app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture(fixture)));
        EXPECT_TRUE(Globals::em) << fixture;
        return fw::Instance<Mov>();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(&fw::Instance<Mov>(), k, m);
    }
    void choose(const char* item) { app->ChooseMenuItem(QString::fromLatin1(item)); }
    static movie::ScreenFree mainScreen() {
        const fw::ScreenArea s = fw::Screen(0);
        return {s.Left, s.Top, s.AvailableWidth, s.AvailableHeight, true};
    }
    static movie::Bounds bounds(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }
    // The layout's player area where the window's frame, around it, lies inside the screen.
    static movie::Bounds keptInside(const Mov& window, const movie::Bounds& b) {
        const QRect content = window.ContentBounds();
        const QMargins frame(content.left() - window.frameGeometry().left(),
                             content.top() - window.frameGeometry().top(),
                             window.frameGeometry().right() - content.right(),
                             window.frameGeometry().bottom() - content.bottom());
        const fw::ScreenArea s = fw::Screen(0);
        const QRect area(s.AvailableLeft, s.AvailableTop, s.AvailableWidth, s.AvailableHeight);
        return bounds(fw::MovedInside(QRect(b.left, b.top, b.width, b.height) + frame, area) - frame);
    }
    // The frame number of the bar code that the player shows in its picture area.
    static int shownFrame(controls::KvlMoviePlayer& player) {
        const QImage shot = player.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return frameNumber(shot.copy(player.pictureRect()));
    }
    // The movie-window mode that the console was last laid out for, told by its look.
    static int consoleMode() {
        const Con& console = fw::Instance<Con>();
        if (console.ConCanvas()->isVisibleTo(&console))
            return 0;
        return console.text1(0)->isVisibleTo(&console) ? 33 : 22;
    }
    // The fixture's frame at a position, 25 frames a second.
    static int frameOf(double seconds) { return int(std::floor(seconds * 25 + 1e-9)); }
};

TEST_F(MovWindowTest, EachWindowedSizeHasTheLayoutsGeometryOnTheScreen) {
    Mov& window = open("h264_aac_tc25.mov");  // 160 x 120
    const char* items[] = {"MenuSize0", "MenuSize1", "MenuSize2", "MenuSize3"};
    for (int mode = 0; mode <= 3; ++mode) {
        choose(items[mode]);
        const auto layout = movie::LayoutWindowed(mode, 160, 120, mainScreen());
        ASSERT_TRUE(layout);
        EXPECT_EQ(bounds(window.ContentBounds()), keptInside(window, layout->window)) << mode;
        EXPECT_EQ(bounds(window.Player1().geometry()),
                  (movie::Bounds{0, 0, layout->window.width, layout->window.height}));
        EXPECT_EQ(consoleMode(), layout->consoleMode);
    }
    // Ctrl+9: normal size at the top right, and the key is left to others.
    key(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(bounds(window.ContentBounds()),
              keptInside(window, movie::LayoutWindowed(9, 160, 120, mainScreen())->window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Player1().Visible());
    EXPECT_FALSE(window.Player2().Visible());
    // Black behind the players, not behind the menu titles.
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_NE(window.menuBar()->palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(MovWindowTest, SpaceAndArrowsDriveTheWindowedPlayer) {
    KvlPrefsManager::SetPref("ShuttleSpeed", int32_t(2));
    Mov& window = open("h264_aac_tc25.mov");  // 25 frames a second, 4 seconds
    controls::KvlMoviePlayer& p = window.Player1();
    key(Qt::Key_Space);
    EXPECT_EQ(p.Rate(), 1);
    key(Qt::Key_Space);
    EXPECT_EQ(p.Rate(), 0);
    p.setPosition(1.0);
    key(Qt::Key_Right);  // to the next picture
    EXPECT_DOUBLE_EQ(p.Position(), 1.04);
    key(Qt::Key_Left, Qt::ShiftModifier);  // Shift alone steps frames too
    EXPECT_DOUBLE_EQ(p.Position(), 1.0);
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(p.Position(), 3.0);
    EXPECT_EQ(window.shuttlerate(), 2);
    EXPECT_EQ(p.Rate(), 0);  // the jump starts nothing
    key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(p.Position(), p.Duration());  // the player stays inside the movie
    key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.shuttlerate(), -2);
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(p.Position(), p.Duration());
    QElapsedTimer since;
    since.start();
    key(Qt::Key_Left, Qt::ControlModifier);  // backwards at normal speed
    EXPECT_EQ(p.Rate(), -1);
    ExpectPlayedFrom(p.Position(), p.Duration() - 0.1, since, -1);
    key(Qt::Key_Space);  // not at rate 1: plays
    EXPECT_EQ(p.Rate(), 1);
    since.restart();
    key(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    // Read once it stands: the wall clock moves a playing player.
    p.Stop();
    ExpectPlayedFrom(p.Position(), 0, since);
}

TEST_F(MovWindowTest, ZeroKeyJumpsTheVisiblePlayer) {
    KvlPrefsManager::SetPref("FullScreenZeroKeySeconds", int32_t(1));
    Mov& window = open("h264_aac_tc25.mov");
    window.Player1().setPosition(2.5);
    key(Qt::Key_0);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), 1.5);
    key(Qt::Key_0, Qt::AltModifier);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), 2.5);
    key(Qt::Key_0, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), 0);
    key(Qt::Key_0, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), window.Player1().Duration());
    EXPECT_DOUBLE_EQ(window.Player2().Position(), 0);  // the hidden player is left alone
}

TEST_F(MovWindowTest, AZeroKeyLetGoInAnotherWindowIsNoLongerHeld) {
    Mov& window = open("h264_aac_tc25.mov");
    window.Show();
    QApplication::setActiveWindow(&window);
    QTest::keyPress(&window, Qt::Key_0);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTest::keyRelease(&other, Qt::Key_0);
    QApplication::setActiveWindow(&window);
    window.Player1().setPosition(1.0);
    key(Qt::Key_Space);  // taken as Space, not as another 0
    EXPECT_EQ(window.Player1().Rate(), 1);
}

// The menu bar's shortcuts work in every window: the information window closes itself, and
// the console, a window of the movie, carries out the movie window's commands.
TEST_F(MovWindowTest, MenuShortcutsWorkInTheInformationWindowAndTheConsole) {
    Mov& window = open("h264_aac_tc25.mov");
    choose("menuInfo");
    ASSERT_TRUE(Globals::IsWindowOpen(QStringLiteral("Info")));
    Info& info = fw::Instance<Info>();
    // The window system's own reports of the windows just placed come first.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&info);
    QTest::keyClick(&info, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(Globals::IsWindowOpen(QStringLiteral("Info")));
    EXPECT_TRUE(window.isVisible());

    Con& console = fw::Instance<Con>();
    ASSERT_TRUE(console.isVisible());
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(&console);
    QTest::keyClick(&console, Qt::Key_2, Qt::ControlModifier);  // Double
    EXPECT_EQ(bounds(window.ContentBounds()), movie::LayoutWindowed(2, 160, 120, mainScreen())->window);
    QTest::keyClick(&console, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(Globals::em);

    // A window with no movie open: the preferences window closes itself too.
    choose("menuprefs");
    QPointer<PrefsWin> prefs = &fw::Instance<PrefsWin>();
    ASSERT_TRUE(prefs->isVisible());
    QApplication::setActiveWindow(prefs);
    QTest::keyClick(prefs, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(!prefs || !prefs->isVisible());
}

TEST_F(MovWindowTest, FullScreenTakesOverPositionAndPlayingAndEscapeGivesThemBack) {
    Mov& window = open("h264_aac_tc25.mov");
    window.Player1().setPosition(0.5);
    QElapsedTimer since;
    since.start();
    window.Player1().Play();
    choose("MenuSizef");
    EXPECT_TRUE(window.FullScreen());
    EXPECT_TRUE(window.menuBar()->isHidden());
    EXPECT_FALSE(window.Player1().Visible());
    EXPECT_TRUE(window.Player2().Visible());
    EXPECT_EQ(window.Player1().Rate(), 0);
    EXPECT_EQ(window.Player2().Rate(), 1);
    // The full-screen player goes on from where the windowed one stopped.
    ExpectPlayedFrom(window.Player1().Position(), 0.5, since);
    ExpectPlayedFrom(window.Player2().Position(), window.Player1().Position(), since);
    const fw::ScreenArea s = fw::Screen(0);
    const auto layout = movie::LayoutFullScreen(3, 160, 120, s.AvailableWidth, s.AvailableHeight);
    EXPECT_EQ(window.geometry(), QRect(s.Left, s.Top, s.Width, s.Height));
    EXPECT_EQ(bounds(window.Player2().geometry()), layout.player);
    EXPECT_EQ(window.Player2().height(), layout.player.width * 120 / 160);  // no controller below
    EXPECT_EQ(window.Player2().pictureRect(), window.Player2().rect());
    EXPECT_TRUE(window.MovieCanvas().isVisible());
    EXPECT_EQ(window.MovieCanvas().geometry(),
              QRect(layout.player.left, layout.player.top, layout.player.width, layout.player.height));
    EXPECT_EQ(consoleMode(), 0);

    // Another full-screen size keeps playback.
    choose("MenuSize1");
    EXPECT_EQ(bounds(window.Player2().geometry()),
              movie::LayoutFullScreen(1, 160, 120, s.AvailableWidth, s.AvailableHeight).player);
    EXPECT_EQ(window.Player2().Rate(), 1);

    window.Player2().setPosition(1.0);
    since.restart();
    key(Qt::Key_Escape);
    EXPECT_FALSE(window.FullScreen());
    EXPECT_FALSE(window.menuBar()->isHidden());
    EXPECT_TRUE(window.Player1().Visible());
    EXPECT_FALSE(window.Player2().Visible());
    EXPECT_FALSE(window.MovieCanvas().isVisible());
    EXPECT_EQ(window.Player1().Rate(), 1);
    EXPECT_EQ(window.Player2().Rate(), 0);
    ExpectPlayedFrom(window.Player2().Position(), 1.0, since);
    ExpectPlayedFrom(window.Player1().Position(), window.Player2().Position(), since);
    EXPECT_EQ(bounds(window.ContentBounds()), movie::LayoutWindowed(1, 160, 120, mainScreen())->window);
}

TEST_F(MovWindowTest, MovieWithoutPictureOpensInNormalSizeInsteadOfFullScreen) {
    KvlPrefsManager::SetPref("NewMovieOpensIn", "FullScreenWithoutController");
    Mov& window = open("sound_only.mov");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(window.FullScreen());
    EXPECT_TRUE(window.Player1().Visible());
    EXPECT_FALSE(window.Player2().Visible());
    EXPECT_FALSE(movie::PointerHidden());
    // 300 by 16 as laid out, made as tall as the window's least height allows.
    EXPECT_EQ(window.ContentBounds().size(), QSize(300, Mov::MinimumHeight - window.menuBar()->height()));
    EXPECT_TRUE(Globals::Syncready);
}

// A track whose format no decoder reads: the window says so once, naming each such track and
// its format, and shows the rest of the movie.
TEST_F(MovWindowTest, TracksWithoutADecoderAreNamedOnceWhenTheMovieOpens) {
    QTemporaryDir folder;
    QFile source(Fixture("h264_aac_tc25.mov"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile copy(folder.filePath(QStringLiteral("unknown.mov")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(source.readAll().replace("avc1", "zzzz").replace("mp4a", "zzzy"));
    copy.close();
    app->OpenTheFile(fw::FolderItem::FromNativePath(copy.fileName()));
    ASSERT_TRUE(Globals::em);
    ASSERT_EQ(messages.texts(), QStringList{"Korvel can't show track 1: no decoder for 'zzzz'.\n"
                                            "Korvel can't play track 2: no decoder for 'zzzy'."});
    // Playing draws and mixes without a word more.
    Mov& window = fw::Instance<Mov>();
    window.Player1().Play();
    EXPECT_TRUE(waitFor([&] { return window.Player1().Position() > 0.5; }));
    window.Player1().Stop();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// A damaged type on the way to the video track's sample table: the window says what it found.
TEST_F(MovWindowTest, ADamagedSampleTableIsNamedWhenTheMovieOpens) {
    QTemporaryDir folder;
    QFile source(Fixture("h264_aac_tc25.mov"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    bytes.replace(bytes.indexOf("minf"), 4, "minF");
    QFile copy(folder.filePath(QStringLiteral("damaged.mov")));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    copy.close();
    app->OpenTheFile(fw::FolderItem::FromNativePath(copy.fileName()));
    ASSERT_TRUE(Globals::em);
    // (The frame rate of a video track without samples is then guessed, with its own message.)
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(messages.texts().first(), "Track 1: its sample table cannot be read (found 'minF' where "
                                        "'minf' belongs); the track is kept as it was, without samples.");
}

// A matrix damaged to a huge scale: no picture of that size is made, and the window says why
// instead of showing black.
TEST_F(MovWindowTest, AMovieDamagedToAHugeSizeSaysSoWhenItOpens) {
    QTemporaryDir folder;
    mov::Movie movie;
    ASSERT_TRUE(mov::openMovieFile(Fixture("h264_aac_tc25.mov").toStdString(), movie));
    for (mov::Track& track : movie.tracks)
        if (mov::mediaType(track) == mov::fourcc("vide")) {
            mov::Matrix huge;
            huge.a = huge.d = 4096 << 16;
            mov::setTrackMatrix(track, huge);
        }
    const QString damaged = folder.filePath(QStringLiteral("huge.mov"));
    ASSERT_TRUE(mov::saveReferenceMovie(movie, damaged.toStdString()));
    app->OpenTheFile(fw::FolderItem::FromNativePath(damaged));
    ASSERT_TRUE(Globals::em);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral(
        "The movie's size (655360×491520) is damaged: no picture is larger than 16384 pixels on a side or "
        "134217728 pixels in all.")))
        << messages.texts().join(u'|').toStdString();
}

TEST_F(MovWindowTest, AMovieWithoutPictureAskedToStartInFullScreenPlaysInTheWindow) {
    KvlPrefsManager::SetPref("NewMovieOpensIn", "FullScreen");
    KvlPrefsManager::SetPref("NewMovieAutoStart", true);
    Mov& window = open("sound_only.mov");
    EXPECT_FALSE(window.FullScreen());
    EXPECT_EQ(window.Player1().Rate(), 1);
    EXPECT_EQ(window.Player2().Rate(), 0);  // the hidden player does not play unseen
}

TEST_F(MovWindowTest, SyncKeysReachTheEngineOnlyWithTheConsoleHidden) {
    Globals::offsetstep = 2;
    KvlPrefsManager::SetPref("FullScreenShowOffsetDurationDisplays", true);
    Mov& window = open("h264_aac_tc25.mov");
    Globals::emTracksArmed_Reset();
    Globals::emTracksArmed(1, true);
    mov::Movie& movie = *Globals::em;
    const auto offset = [&](size_t i) { return mov::trackOffset(movie, *mov::trackAt(movie, i)); };
    const uint64_t twoFrames = mov::movieTimeScale(movie) * 2 / 25;
    const uint64_t videoEnd = mov::trackTimeDuration(*mov::trackAt(movie, 1));
    choose("MenuSizef");
    key(Qt::Key_1);
    EXPECT_EQ(offset(2), 0u);  // the console shows
    fw::Instance<Con>().IsVisible = false;

    key(Qt::Key_1);  // the video two frames earlier: the others move later
    EXPECT_EQ(offset(1), 0u);
    EXPECT_EQ(offset(2), twoFrames);
    EXPECT_EQ(fw::Instance<TextInsert>().text1()->text(), "Offset:");
    EXPECT_EQ(fw::Instance<TextInsert>().text2()->text(), "0    2    2");
    key(Qt::Key_9);
    EXPECT_EQ(mov::trackTimeDuration(*mov::trackAt(movie, 1)), videoEnd + twoFrames);
    EXPECT_EQ(fw::Instance<TextInsert>().text1()->text(), "Duration:");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(fw::Instance<TextInsert>().text2()->text(), "tmcd");
    EXPECT_FALSE(Globals::emTracksArmed(1));
    EXPECT_TRUE(Globals::emTracksArmed(3));
    key(Qt::Key_4);
    EXPECT_EQ(Globals::offsetunit, 1);
    EXPECT_EQ(Globals::offsetstep, 40);
    EXPECT_TRUE(Globals::Changes_Edited);
    key(Qt::Key_T);
    EXPECT_TRUE(Globals::IsWindowOpen("timeinsert"));
    EXPECT_TRUE(window.Player2().Visible());
}

TEST_F(MovWindowTest, StepKeysWithTwoArmedTracksExplainAndChangeNothing) {
    open("h264_aac_tc25.mov");
    choose("MenuSizef");
    fw::Instance<Con>().IsVisible = false;
    Globals::emTracksArmed(1, true);
    Globals::emTracksArmed(2, true);
    messages.shown.clear();
    key(Qt::Key_3);
    key(Qt::Key_7);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].message, "2 tracks are enabled for editing.");
    EXPECT_EQ(mov::trackOffset(*Globals::em, *mov::trackAt(*Globals::em, 1)), 0u);
    EXPECT_EQ(mov::trackOffset(*Globals::em, *mov::trackAt(*Globals::em, 2)), 0u);
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(MovWindowTest, VolumeKeysBoostTheSoundTrackAndTheSaverGetsItBack) {
    Mov& window = open("h264_aac_tc25.mov");
    mov::Track& sound = *mov::trackAt(*Globals::em, 2);
    ASSERT_EQ(mov::fourccText(mov::mediaType(sound)), "soun");
    mov::setTrackVolume(sound, 200);
    EXPECT_EQ(window.Player1().Volume(), 255);
    key(Qt::Key_Up);
    EXPECT_EQ(window.Player1().Volume(), 256);
    EXPECT_EQ(window.Player2().Volume(), 256);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(mov::trackVolume(sound), 200 + 32 + 32);  // 32 a step below 256
    key(Qt::Key_Down);
    EXPECT_EQ(mov::trackVolume(sound), 232);
    key(Qt::Key_Up);
    window.RestoreSoundTrackVolumes();
    EXPECT_EQ(mov::trackVolume(sound), 200);
    key(Qt::Key_Down);
    EXPECT_EQ(window.Player1().Volume(), 240);
    EXPECT_EQ(window.Player2().Volume(), 240);
}

TEST_F(MovWindowTest, CloseAsksWhenTheMovieWasMarkedEditedAndCancelKeepsIt) {
    Mov& window = open("h264_aac_tc25.mov");
    EXPECT_FALSE(Globals::Changes_Made());
    Globals::Changes_MarkEdited();  // a crop, say: the snapshot does not see it
    const struct {
        int answer;  // 0 Save, 1 Don't Save, 2 Cancel, -1 dismissed
        bool closes;
    } answers[] = {{2, false}, {-1, false}, {0, false}, {1, true}};
    for (const auto& a : answers) {
        messages.shown.clear();
        messages.answers = {a.answer};
        choose("MenuClose");
        ASSERT_EQ(messages.texts(), QStringList{"Do you want to save before closing?"}) << a.answer;
        EXPECT_EQ(messages.shown[0].buttons, (QStringList{"&Save", "&Don't Save", "Cancel"}));
        EXPECT_EQ(window.isVisible(), !a.closes) << a.answer;
    }
    EXPECT_EQ(saveDialogs, 1);  // "Save", then the save dialog cancelled
    EXPECT_FALSE(Globals::em);
}

TEST_F(MovWindowTest, CloseFromFullScreenLeavesItFirstAndSaveClosesWhenTheSaveSucceeds) {
    Mov& window = open("h264_aac_tc25.mov");
    choose("MenuSizef");
    window.WinClose();  // nothing in full screen
    EXPECT_TRUE(window.Player2().Visible());
    EXPECT_TRUE(Globals::em);
    Globals::Changes_MarkEdited();
    // Boosted, then saved on closing: the file keeps the volume from before the boost.
    mov::setTrackVolume(*mov::trackAt(*Globals::em, 2), 200);
    window.Player1().setVolume(256);
    window.volume("up");
    EXPECT_EQ(mov::trackVolume(*mov::trackAt(*Globals::em, 2)), 232);
    saveAnswer = dir.filePath("saved.mov");
    messages.answers = {0};
    EXPECT_FALSE(window.cancelWinClose());
    EXPECT_FALSE(window.FullScreen());
    EXPECT_TRUE(window.Player1().Visible());
    mov::Movie saved;
    ASSERT_TRUE(mov::openMovieFile(saveAnswer->toStdString(), saved));
    EXPECT_EQ(mov::trackVolume(*mov::trackAt(saved, 2)), 200);
}

TEST_F(MovWindowTest, AToolWindowDisablesTheWindowsCommands) {
    open("h264_aac_tc25.mov");
    app->UpdateMenus();
    EXPECT_TRUE(MenuBar1().Child("EditCrop")->Enabled);
    EXPECT_TRUE(MenuBar1().Child("menuInfo")->Enabled);
    auto* ratio = new tools::Ratio;
    EXPECT_TRUE(Globals::IsWindowOpen("ratio"));
    app->UpdateMenus();
    for (const char* item : {"EditCrop", "menuInfo", "MenuClose", "MenuSize1", "playbackQuality"})
        EXPECT_FALSE(MenuBar1().Child(item)->Enabled) << item;
    EXPECT_TRUE(MenuBar1().Child("menuprefs")->Enabled);
    ratio->Close();
}

TEST_F(MovWindowTest, TheConsoleAndPointerHideAfterRestAndComeBackOnLeaving) {
    KvlPrefsManager::SetPref("FullScreenHideControllerAutomatically", true);
    Mov& window = open("h264_aac_tc25.mov");
    window.HideMouseTimer_Action();  // windowed: nothing
    EXPECT_FALSE(movie::PointerHidden());
    choose("MenuSizef");
    QCursor::setPos(window.geometry().bottomRight() + QPoint(500, 500));
    window.HideMouseTimer_Action();
    EXPECT_TRUE(movie::PointerHidden());
    EXPECT_FALSE(fw::Instance<Con>().IsVisible);  // fading out
    key(Qt::Key_Escape);
    EXPECT_FALSE(movie::PointerHidden());
    EXPECT_TRUE(fw::Instance<Con>().IsVisible);
}

TEST_F(MovWindowTest, TheEndOfTheMovieLeavesFullScreenAndAnEarlierStopDoesNot) {
    Mov& window = open("h264_aac_tc25.mov");
    choose("MenuSizef");
    controls::KvlMoviePlayer& player = window.Player2();
    player.setPosition(1);
    player.Play();
    key(Qt::Key_Space);  // stopped by the user
    spin(0.2);
    EXPECT_TRUE(player.Visible());
    // Played to the end: the stop leaves full screen, with the windowed player at the end.
    player.setPosition(player.Duration() - 0.2);
    player.Play();
    spin(60, [&] { return !window.FullScreen(); });
    EXPECT_FALSE(player.Visible());
    EXPECT_TRUE(window.Player1().Visible());
    EXPECT_DOUBLE_EQ(window.Player1().Position(), window.Player1().Duration());
    EXPECT_EQ(window.Player1().Rate(), 0);
}

TEST_F(MovWindowTest, KeepingAwakeNeedsNoSessionBus) {
    Mov& window = open("h264_aac_tc25.mov");
    window.Player1().Play();
    window.PreventSleeping_Action();
    window.Player1().Stop();
    window.PreventSleeping_Action();
    EXPECT_FALSE(window.KeepingAwake());
    EXPECT_EQ(window.PreventSleeping().interval(), 29000);
    EXPECT_EQ(window.HideMouseTimer().interval(), 3000);
}

TEST_F(MovWindowTest, TheWindowedPlayerShowsThePictureOfItsPosition) {
    Mov& window = open("h264_aac_tc25.mov");
    controls::KvlMoviePlayer& player = window.Player1();
    EXPECT_EQ(player.Controller(), fw::MoviePlayer::StandardController);
    EXPECT_EQ(window.Player2().Controller(), fw::MoviePlayer::NoController);
    for (const double seconds : {0.0, 0.52, 1.5, 3.96}) {
        player.setPosition(seconds);
        EXPECT_EQ(shownFrame(player), frameOf(seconds)) << seconds;
    }
    // A frame step shows the next picture, and the step back the one before.
    key(Qt::Key_Right);
    EXPECT_EQ(shownFrame(player), 99);
    player.setPosition(2.0);
    key(Qt::Key_Left);
    EXPECT_EQ(shownFrame(player), 49);
    EXPECT_DOUBLE_EQ(player.Position(), 1.96);
    // Double size scales the picture to the larger player.
    choose("MenuSize2");
    EXPECT_EQ(player.pictureRect(), QRect(0, 0, 320, 240));
    EXPECT_EQ(shownFrame(player), 49);
}

TEST_F(MovWindowTest, SpacePlaysAndThePictureFollowsThePosition) {
    Mov& window = open("h264_aac_tc25.mov");
    controls::KvlMoviePlayer& player = window.Player1();
    key(Qt::Key_Space);
    EXPECT_EQ(player.Rate(), 1);
    spin(60, [&] { return player.Position() > 0.5; });
    EXPECT_GT(player.Position(), 0.5);
    EXPECT_GT(shownFrame(player), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(player.Rate(), 0);
    const double stoppedAt = player.Position();
    spin(0.2);
    EXPECT_DOUBLE_EQ(player.Position(), stoppedAt);
    EXPECT_EQ(shownFrame(player), frameOf(stoppedAt));
}

TEST_F(MovWindowTest, FullScreenShowsThePictureWhereTheWindowedPlayerStood) {
    Mov& window = open("h264_aac_tc25.mov");
    window.Player1().setPosition(1.5);
    choose("MenuSizef");
    controls::KvlMoviePlayer& full = window.Player2();
    EXPECT_DOUBLE_EQ(full.Position(), 1.5);
    EXPECT_EQ(full.Rate(), 0);  // a paused movie stays paused
    EXPECT_EQ(shownFrame(full), 37);
    key(Qt::Key_Right);
    EXPECT_EQ(shownFrame(full), 38);
    // The play-time overlay reads the full-screen player.
    full.setPosition(2.3);
    key(Qt::Key_T);
    fw::Instance<TimeInsert>().GetTime();
    EXPECT_EQ(fw::Instance<TimeInsert>().text()->text(), " 0:00:02 ");
    key(Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), 2.3);
    EXPECT_EQ(window.Player1().Rate(), 0);
    EXPECT_EQ(shownFrame(window.Player1()), frameOf(2.3));
}

TEST_F(MovWindowTest, QualityVolumeAndTheSaveReachTheRealPlayers) {
    KvlPrefsManager::SetPref("HighQualityPlayback", false);
    Mov& window = open("h264_aac_tc25.mov");
    EXPECT_FALSE(window.Player1().HighQuality());
    choose("PlaybackQuality");
    EXPECT_TRUE(window.Player1().HighQuality());
    EXPECT_TRUE(window.Player2().HighQuality());
    key(Qt::Key_Down);
    EXPECT_EQ(window.Player1().playback().volume(), 239);
    EXPECT_EQ(window.Player2().playback().volume(), 239);
    // Saving stops the windowed player and puts it at the start, also when the save is cancelled.
    window.Player1().setPosition(2);
    window.Player1().Play();
    choose("MenuSaveAs");
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_EQ(window.Player1().Rate(), 0);
    EXPECT_DOUBLE_EQ(window.Player1().Position(), 0);
}

TEST_F(MovWindowTest, TheTrackCommandsOpenTheTrackWindows) {
    open("h264_aac_tc25.mov");
    {
        OpenDialogAnswer cancel(std::nullopt);
        choose("EditAddTrack");
        EXPECT_EQ(cancel.requests.size(), 1u);
        EXPECT_FALSE(fw::IsWindowOfClassOpen<tracks::AddTrack>());
    }
    choose("EditDeleteTrack");
    ASSERT_TRUE(fw::IsWindowOfClassOpen<tracks::DelTrack>());
    EXPECT_TRUE(fw::Instance<tracks::DelTrack>().isVisible());
    EXPECT_EQ(fw::Instance<tracks::DelTrack>().TrackList()->count(), 3);
    fw::Instance<tracks::DelTrack>().WinClose();
    choose("EditChangeMovieDuration");
    ASSERT_TRUE(fw::IsWindowOfClassOpen<tracks::MovieDuration>());
    EXPECT_TRUE(fw::Instance<tracks::MovieDuration>().isVisible());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace

#include "MovWindowTest.moc"
