// The movie window: construction, controls, window events and closing.

#include "movie/Mov.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include "state/ChangeSnapshot.h"
#include "state/Globals.h"
#include "state/MenuBar1.h"
#include "state/WindowLookup.h"
#include "movie/FrameworkKeys.h"
#include "movie/Info.h"
#include "movie/TextInsert.h"
#include "movie/MovieSaving.h"
#include "movie/Pointer.h"
#include "movie/TimeInsert.h"
#include "platform/av/PictureBudget.h"
#include "platform/av/TrackPicture.h"
#include "platform/av/UnplayableTracks.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/mov/MovieQueries.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/console/Con.h"
#include "sync/console/MovieWindowLink.h"

namespace {

// Laid over the full-screen player: clicks on the picture reach no control, and the canvas
// never keeps the keyboard focus, so keys go to the window.
class FullScreenCanvas : public QWidget {
  public:
    explicit FullScreenCanvas(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

  protected:
    void focusInEvent(QFocusEvent*) override { clearFocus(); }
    void mousePressEvent(QMouseEvent* event) override {
        clearFocus();
        event->accept();
    }
};

// The play-time overlay follows the full-screen player of whichever movie window exists.
double FullScreenPosition() {
    return Globals::IsWindowOpen(QStringLiteral("mov")) ? fw::Instance<Mov>().Player2().Position() : 0;
}

void SetUpPlayer(controls::KvlMoviePlayer& player, int controller, const QRect& bounds) {
    player.setController(controller);
    player.setSpeaker(true);
    player.setHasStep(true);
    player.setAutoPlay(false);
    player.setLooping(false);
    player.setPalindrome(false);
    player.setBorder(false);
    player.setAutoResize(false);
    player.setGeometry(bounds);
    // Keys go to the window, which plays, shuttles and steps the players.
    player.setFocusPolicy(Qt::NoFocus);
    player.hide();
}

}  // namespace

Mov::Mov()
    : area_(new QWidget(this)),
      player1_(new controls::KvlMoviePlayer(area_)),
      player2_(new controls::KvlMoviePlayer(area_)),
      canvas_(new FullScreenCanvas(area_)) {
    SetMenuBar(&MenuBar1());
    setWindowTitle(QString());
    // Black behind the players; the window's own menu bar keeps the system's colours.
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    QPalette menus = menuBar()->palette();
    menus.setColor(QPalette::Window, QApplication::palette(menuBar()).color(QPalette::Window));
    menuBar()->setPalette(menus);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setMinimumSize(MinimumWidth, MinimumHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    area_->setMouseTracking(true);
    setCentralWidget(area_);
    resize(327, 224);

    SetUpPlayer(*player1_, fw::MoviePlayer::StandardController, QRect(0, 0, 20, 20));
    SetUpPlayer(*player2_, fw::MoviePlayer::NoController, QRect(25, 0, 20, 20));
    // Queued: leaving full screen at the end is not done inside the player's own turn.
    connect(player2_, &fw::MoviePlayer::Stopped, this, &Mov::Player2_Stop, Qt::QueuedConnection);
    // A reader set before (a test's own) stays.
    if (TimeInsert::PositionReader previous = TimeInsert::SetPositionReader(FullScreenPosition))
        TimeInsert::SetPositionReader(std::move(previous));
    canvas_->setGeometry(63, 5, 5, 5);
    canvas_->hide();

    preventSleeping_.setInterval(29000);
    connect(&preventSleeping_, &QTimer::timeout, this, &Mov::PreventSleeping_Action);
    preventSleeping_.start();
    hideMouseTimer_.setInterval(3000);
    connect(&hideMouseTimer_, &QTimer::timeout, this, &Mov::HideMouseTimer_Action);
    hideMouseTimer_.start();

    AddMenuHandlers();
    LinkConsole();
}

Mov::~Mov() {
    UnlinkConsole();
    // The players let go of the movie before the window does.
    SetMovie(nullptr);
}

void Mov::SetMovie(std::shared_ptr<mov::Movie> movie) {
    player1_->setMovie(movie.get());
    player2_->setMovie(movie.get());
    movie_ = std::move(movie);
    // Said once, rather than a black picture or silence while it plays.
    if (movie_) {
        QStringList said;
        for (const auto& lines : {mov::damageFound(*movie_), av::unplayableTracks(*movie_)})
            for (const std::string& line : lines)
                said << QString::fromStdString(line);
        if (const QSize natural = av::naturalSize(*movie_); !natural.isEmpty() && !av::withinPictureBudget(natural))
            said << av::damagedSizeMessage(natural) + QStringLiteral(".");
        if (!said.isEmpty())
            fw::MsgBox(said.join(fw::EndOfLine));
    }
}

void Mov::Player2_Stop() {
    // The movie played to its end; a stop by the user keeps full screen.
    if (player2_->Visible() && player2_->IsMovieDone())
        desize();
}

void Mov::PreventSleeping_Action() {
    keepAwake_.Update(player1_->Rate() != 0 || player2_->Rate() != 0);
}

void Mov::HideMouseTimer_Action() {
    if (!player2_->Visible())
        return;
    Con& console = fw::Instance<Con>();
    if (!console.IsVisible || console.IsMouseInsideMyWindow())
        return;
    if (KvlPrefsManager::GetPref(QStringLiteral("FullScreenHideControllerAutomatically")).toBoolean())
        sizeg();
}

void Mov::moveEvent(QMoveEvent* event) {
    fw::Window::moveEvent(event);
    if (isVisible())
        Event_Moved();
}

void Mov::Event_Moved() {
    fw::Instance<Con>().MoveToScreen(Globals::GetScreen(QStringLiteral("mov")));
}

void Mov::mouseMoveEvent(QMouseEvent* event) {
    fw::Window::mouseMoveEvent(event);
    Event_MouseMove();
}

void Mov::keyPressEvent(QKeyEvent* event) {
    if (movie::IsMainZeroKey(*event))
        zeroKeyDown_ = true;
    const Qt::KeyboardModifiers m = event->modifiers();
    movie::KeyContext context;
    context.command = m & Qt::ControlModifier;
    context.shift = m & Qt::ShiftModifier;
    context.option = m & Qt::AltModifier;
    context.zeroKeyDown = zeroKeyDown_;
    if (!Event_KeyDown(movie::FrameworkKey(*event), context))
        fw::Window::keyPressEvent(event);
}

void Mov::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && movie::IsMainZeroKey(*event))
        zeroKeyDown_ = false;
    fw::Window::keyReleaseEvent(event);
}

void Mov::changeEvent(QEvent* event) {
    // A 0 key let go while another window has the focus sends its release there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        zeroKeyDown_ = false;
    fw::Window::changeEvent(event);
    // The window manager has made the window full screen (or taken it back) and restacked it.
    if (event->type() == QEvent::WindowStateChange && isVisible())
        RaiseConsole();
}

bool Mov::CancelClose() {
    // The close box: ask first; when the close goes on, the movie is closed with the window.
    if (cancelWinClose())
        return true;
    WinClose();
    return false;
}

bool Mov::cancelWinClose() {
    fw::MessageDialog dialog;
    const bool shown = isVisible();
    if (shown) {
        player1_->Stop();
        player2_->Stop();
        if (!player1_->Visible())
            desize();
    }
    if (Globals::IsWindowOpen(QStringLiteral("Info")))
        fw::Instance<Info>().Close();
    for (const char* tool : {"crop", "tcgen", "ratio"})
        if (fw::Window* window = Globals::OpenWindow(QString::fromLatin1(tool)))
            window->Close();
    // The snapshot misses what does not change the movie's times and sizes (crops, matrices,
    // layers, volumes); the editing operations mark those.
    if (!shown || !Globals::em || !(Globals::Changes_Edited || Globals::Changes_Made()))
        return false;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("Do you want to save before closing?");
    dialog.Explanation = QStringLiteral("If you don't save, your changes will be lost.");
    dialog.ActionButton.Caption = QStringLiteral("&Save");
    dialog.CancelButton.Visible = true;
    dialog.AlternateActionButton.Visible = true;
    dialog.AlternateActionButton.Caption = QStringLiteral("&Don't Save");
    const fw::MessageDialogButton* pressed = dialog.ShowModal();
    if (pressed == &dialog.ActionButton)
        return !MovieSave(QStringLiteral("SaveAs"));
    if (pressed == &dialog.AlternateActionButton)
        return false;
    // Cancel, and a dialog dismissed without an answer, keep the window.
    return true;
}

void Mov::WinClose() {
    if (player2_->Visible())
        return;
    player1_->Stop();
    Globals::Syncready = false;
    SetMovie(nullptr);
    Hide();
    if (Globals::IsWindowOpen(QStringLiteral("textinsert")))
        fw::Instance<TextInsert>().Close();
    if (Globals::IsWindowOpen(QStringLiteral("con")))
        fw::Instance<Con>().Close();
    if (Globals::IsWindowOpen(QStringLiteral("Info")))
        fw::Instance<Info>().Close();
    Globals::Inforeset();
    Globals::em.reset();
    Globals::THEopenFile.reset();
    boosts_.clear();
    keepAwake_.Update(false);
}

bool Mov::MovieSave(const QString& mode) {
    movie::SaveWindow window;
    window.StopPlayer = [this] {
        player1_->Stop();
        player1_->setPosition(0);
    };
    window.SetTitle = [this](const QString& title) { setWindowTitle(title); };
    window.Resize = [this] {
        size(0);
        size(1);
        update();
    };
    // Boosts by the volume keys are not saved.
    window.OriginalSoundVolumes = [this] {
        movie::SoundVolumes volumes;
        for (const auto& [trackId, boost] : boosts_)
            volumes[trackId] = int16_t(boost.original);
        return volumes;
    };
    return movie::MovieSave(mode, window);
}
