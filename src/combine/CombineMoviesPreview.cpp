/*
 * Builds the window in which one source movie's IN and OUT points are set, and runs it from
 * GetValues. GetValues clamps the incoming points, loads a private copy of the movie and blocks in
 * ShowModal, while buttons and keys work on NewIn, NewOut and the player. Mouse and keyboard meet
 * in the same few methods: transport goes through shuttle, play and pause through TogglePlay, and
 * OK and Cancel through Button_Action. The caller's points are written only after the modal loop
 * has ended with OK.
 */
#include "combine/CombineMoviesPreview.h"

#include <QKeyEvent>
#include <QPointer>

#include "combine/Segments.h"
#include "controls/PlacedLabel.h"
#include "platform/mov/TrackGeometry.h"
#include "state/ClockText.h"

using combine::ShuttleMode;

namespace {

// The position text is refreshed about twelve times a second (1000 / 80 = 12.5).
constexpr int kTimerMilliseconds = 80;

QString Clock(double seconds) {
    return QString::fromStdString(app::secTOhmmss(seconds));
}

QPushButton* Bevel(QWidget* parent, QRect where, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(where);
    controls::SetLook(button, 12);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* Label(QWidget* parent, QRect where, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
    return controls::MakeLabel(parent, where, text, {12, align});
}

}  // namespace

// Widgets are placed by fixed coordinates, which is why the window cannot be resized. No movie is
// loaded yet; GetValues does that.
CombineMoviesPreview::CombineMoviesPreview()
    : content_(new QWidget(this)), player_(new controls::KvlMoviePlayer(content_)) {
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setCentralWidget(content_);
    setFixedSize(520, 578);
    // The window itself must accept the focus, because the player and the buttons all refuse it
    // and keyPressEvent would otherwise get no keys.
    setFocusPolicy(Qt::StrongFocus);

    // These bounds hold only until ShowMovie fits the player to the picture.
    player_->setGeometry(20, 14, 480, 376);
    player_->setController(fw::MoviePlayer::StandardController);
    player_->setHasStep(true);
    player_->setSpeaker(true);
    player_->setBorder(true);
    player_->setAutoResize(true);
    player_->setAutoPlay(false);
    player_->setLooping(false);
    player_->setPalindrome(false);
    player_->setFocusPolicy(Qt::NoFocus);

    // The row spans x = 20 to 500, leaving 20 on either side of the 520 wide window. Buttons are
    // 12 apart: this one ends at 20 + 50 = 70 and the next starts at 82. A change to one width
    // means moving all those to its right.
    toBegin_ = Bevel(content_, {20, 402, 50, 25}, QStringLiteral("|<"));
    fastRewind_ = Bevel(content_, {82, 402, 50, 25}, QStringLiteral("<<"));
    lastFrame_ = Bevel(content_, {144, 402, 50, 25}, QStringLiteral("<"));
    play_ = Bevel(content_, {206, 402, 108, 25}, QStringLiteral("Play"));
    nextFrame_ = Bevel(content_, {326, 402, 50, 25}, QStringLiteral(">"));
    fastForward_ = Bevel(content_, {388, 402, 50, 25}, QStringLiteral(">>"));
    toEnd_ = Bevel(content_, {450, 402, 50, 25}, QStringLiteral(">|"));
    gotoIn_ = Bevel(content_, {20, 439, 112, 25}, QStringLiteral("Goto IN"));
    Label(content_, {154, 442, 100, 20}, QStringLiteral("Current Time:"), Qt::AlignRight);
    currentTime_ = Label(content_, {266, 442, 100, 20}, QString());
    gotoOut_ = Bevel(content_, {388, 439, 112, 25}, QStringLiteral("Goto OUT"));
    setIn_ = Bevel(content_, {20, 476, 112, 50}, QStringLiteral("Set IN"));
    Label(content_, {154, 479, 100, 20}, QStringLiteral("IN Point:"), Qt::AlignRight);
    currentIn_ = Label(content_, {266, 479, 100, 20}, QString());
    Label(content_, {154, 503, 100, 20}, QStringLiteral("OUT Point:"), Qt::AlignRight);
    currentOut_ = Label(content_, {266, 503, 100, 20}, QString());
    setOut_ = Bevel(content_, {388, 476, 112, 50}, QStringLiteral("Set OUT"));
    // The push buttons never keep the focus, so that the space bar and the arrows reach the
    // window's key handler instead of pressing them.
    buttons_[0] = Bevel(content_, {328, 538, 80, 20}, QStringLiteral("Cancel"));
    buttons_[1] = Bevel(content_, {420, 538, 80, 20}, QStringLiteral("OK"));

    // The six transport buttons act when the mouse goes down, once per press.
    connect(toBegin_, &QPushButton::pressed, this, [this] { shuttle(false, ShuttleMode::Jump); });
    connect(fastRewind_, &QPushButton::pressed, this, [this] { shuttle(false, ShuttleMode::Skip); });
    connect(lastFrame_, &QPushButton::pressed, this, [this] { shuttle(false, ShuttleMode::Frame); });
    connect(nextFrame_, &QPushButton::pressed, this, [this] { shuttle(true, ShuttleMode::Frame); });
    connect(fastForward_, &QPushButton::pressed, this, [this] { shuttle(true, ShuttleMode::Skip); });
    connect(toEnd_, &QPushButton::pressed, this, [this] { shuttle(true, ShuttleMode::Jump); });
    connect(play_, &QPushButton::clicked, this, [this] { TogglePlay(); });
    connect(gotoIn_, &QPushButton::clicked, this, [this] { GoTo(NewIn); });
    connect(gotoOut_, &QPushButton::clicked, this, [this] { GoTo(NewOut); });
    // SetIn and SetOut receive both points and return both, so setting one may also alter the
    // other. Position and duration are read at the click, not when the connection is made.
    connect(setIn_, &QPushButton::clicked, this,
            [this] { SetPoints(combine::SetIn({NewIn, NewOut}, player_->Position(), Duration())); });
    connect(setOut_, &QPushButton::clicked, this,
            [this] { SetPoints(combine::SetOut({NewIn, NewOut}, player_->Position(), Duration())); });
    // The index is captured by value: 0 is Cancel and 1 is OK, the numbers Button_Action expects.
    for (int index = 0; index < 2; ++index)
        connect(buttons_[size_t(index)], &QPushButton::clicked, this, [this, index] { Button_Action(index); });

    timer_.setInterval(kTimerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { Timer1_Action(); });
    // The timer runs before a movie is there, so Timer1_Action has to check for one.
    timer_.start();
}

// copy_ is a member and dies before the base class deletes the child widgets, the player among
// them. Without this call the player would outlive the movie it points to.
CombineMoviesPreview::~CombineMoviesPreview() {
    // The player lets go of the copy before the copy goes.
    player_->setMovie(nullptr);
}

// The flag is cleared first so that only an OK from this showing counts. ShowMovie must come
// before the user can set points, since Duration is 0 without a copy.
void CombineMoviesPreview::GetValues(double& in, double& out, const mov::Movie& movie, const QString& name) {
    UserClickedOK = false;
    setWindowTitle(QStringLiteral("Set IN and OUT points: ") + name);
    const combine::InOut points = combine::ClampToMovie({in, out}, combine::DurationSeconds(movie));
    NewIn = points.in;
    NewOut = points.out;
    ShowMovie(movie, NewIn);
    SetPoints({NewIn, NewOut});
    setFocus();
    // The window may be destroyed while ShowModal runs. The guarded pointer then turns null, and
    // no member may be touched any more; in and out keep their values.
    const QPointer<CombineMoviesPreview> self(this);
    ShowModal();
    if (!self)
        return;
    if (UserClickedOK) {
        in = NewIn;
        out = NewOut;
    }
    // Button_Action only hides the window, so this call does the closing after the points have
    // been read.
    Close();
}

// The player is given a plain pointer, so copy_ must stay alive for as long as the player has it.
// The position is set last because it applies to the movie just loaded.
void CombineMoviesPreview::ShowMovie(const mov::Movie& movie, double start) {
    copy_ = std::make_unique<mov::Movie>(movie);
    player_->setMovie(copy_.get());
    const mov::PixelSize picture = mov::shownMovieSize(*copy_);  // a cropped source shows its box
    player_->setGeometry(combine::PlayerBounds(picture.width, picture.height));
    player_->setPosition(start);
}

double CombineMoviesPreview::Duration() const {
    return copy_ ? combine::DurationSeconds(*copy_) : 0;
}

// The target is clamped to the movie's length before the player sees it.
void CombineMoviesPreview::GoTo(double seconds) {
    player_->setPosition(combine::ClampToMovie(seconds, Duration()));
}

// Carries out one transport command for a button or an arrow key. Jump and Skip only move the
// position; Frame stops playback first, so that the step starts from a resting picture.
void CombineMoviesPreview::shuttle(bool forward, ShuttleMode mode) {
    switch (mode) {
        case ShuttleMode::Frame:
            player_->Stop();
            player_->Step(forward ? 1 : -1);
            break;
        case ShuttleMode::Play:
            // Reverse play first asks ReverseStart for a suitable starting position. The rate of
            // -1 is set after Play, so that it is the last rate the player is given.
            if (!forward)
                player_->setPosition(combine::ReverseStart(player_->Position(), Duration()));
            player_->Play();
            if (!forward)
                player_->setRate(-1);
            break;
        case ShuttleMode::Jump:
            player_->setPosition(combine::JumpTarget(forward, Duration()));
            break;
        case ShuttleMode::Skip:
            player_->setPosition(combine::SkipTarget(player_->Position(), forward, Duration()));
            break;
    }
}

// Only a rate of exactly 1 counts as playing. A movie that is stopped (0) or running backwards
// (-1) takes the other branch and starts playing forward.
void CombineMoviesPreview::TogglePlay() {
    if (player_->Rate() == 1) {
        player_->Stop();
        play_->setText(QStringLiteral("Play"));
    } else {
        player_->Play();
        play_->setText(QStringLiteral("Pause"));
    }
    setFocus();
}

// ModeForKeys picks the mode from the Control, Alt and Shift states, in that order of arguments.
// This is the way to ShuttleMode::Play, which no button asks for.
void CombineMoviesPreview::Arrow(bool forward, Qt::KeyboardModifiers modifiers) {
    shuttle(forward, combine::ModeForKeys(modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier,
                                          modifiers & Qt::ShiftModifier));
    setFocus();
}

// The handled keys return at once and do not reach the base class; the rest are passed on to it. A
// held arrow key acts again with each auto-repeat event, unlike the transport buttons.
void CombineMoviesPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            TogglePlay();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
            Arrow(event->key() == Qt::Key_Right, event->modifiers());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Button_Action(1);
            return;
        case Qt::Key_Escape:
            Button_Action(0);
            return;
        default:
            fw::Window::keyPressEvent(event);
    }
}

// Keeps the two fields and their labels in step. Change the points through here while the window
// is up, or the labels will show old values.
void CombineMoviesPreview::SetPoints(const combine::InOut& points) {
    NewIn = points.in;
    NewOut = points.out;
    currentIn_->setText(Clock(NewIn));
    currentOut_->setText(Clock(NewOut));
}

// Cancel needs no code of its own, because GetValues has already set UserClickedOK to false.
// Playback and the timer stop before the window disappears.
void CombineMoviesPreview::Button_Action(int index) {
    player_->Stop();
    timer_.stop();
    if (index == 1)
        UserClickedOK = true;
    // GetValues closes the window once it has read the points.
    hide();
}

void CombineMoviesPreview::Timer1_Action() {
    if (player_->Movie())
        currentTime_->setText(Clock(player_->Position()));
}
