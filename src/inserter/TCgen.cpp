// The inserter's life: making and refusing, the clip-mask measure, placing, the preview and
// its still, Insert and Cancel, the timecode detection and the help texts; and the progress
// window that stands in its place while Insert runs.

#include "inserter/TCgen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

#include "inserter/Detection.h"
#include "inserter/PreviewGeometry.h"
#include "inserter/TextTrackWriter.h"
#include "inserter/TrackBuild.h"
#include "movie/Mov.h"
#include "platform/av/FrameServices.h"
#include "platform/av/TrackPicture.h"
#include "platform/fw/Application.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "state/Globals.h"
#include "state/TrackKinds.h"
#include "state/WindowLookup.h"

namespace {

// The movie window's position, where the movie window is open.
double PlayerSeconds() {
    // With no movie window the time is 0, so builds and detection then work from the movie's
    // beginning.
    if (!Globals::IsWindowOpen(QStringLiteral("mov")))
        return 0;
    return fw::Instance<Mov>().Player1().Position();
}

QString TwoDigits(int32_t v) {
    return QString::number(v).rightJustified(2, u'0');
}

QString PerformanceNote() {
    // The empty entries become blank lines when the list is joined.
    return QStringList{
        QStringLiteral("How to Achieve the Best Playback Performance of Movies with a TimeCode Text Track on "
                       "Intel Macs"),
        {},
        QStringLiteral(
            "Due to a Bug in QuickTime for Intel Macs, Movies with a TimeCode Texttrack inside the visible "
            "area "
            "of the picture will need a lot of CPU power to play smoothly. (This issue especially affects "
            "MotionJPEG A movies.)"),
        {},
        QStringLiteral(
            "As a workaround, Korvel will now offer to insert the TimeCode Text Track outside the visible "
            "area of the picture."),
        QStringLiteral("- Advantage: Performance is much better."),
        QStringLiteral(
            "- Disadvantage: By adding this extra area (black bar) to the movie, the movie dimensions "
            "(Width, Height, Ratio) will change. This could lead to a smaller picture when the movie has to "
            "be scaled down to fit onto a monitor screen."),
        {},
        QStringLiteral("Step 1:"),
        QStringLiteral("Check the Box \"Allow Position Outside the Video\""),
        {},
        QStringLiteral("Step 2:"),
        QStringLiteral(
            "Change the \"Horizontal\" and or \"Vertical\" values. Note, that you can now enter values "
            "bigger than the Movie Dimensions or even negative values."),
        QStringLiteral("The Preview window will give you a good idea, where the TC Text Track will appear."),
        {},
        QStringLiteral("Step 3:"),
        QStringLiteral(
            "Make sure, that the TC TextBox is completely outside the visible area of the Video picture !"),
        QStringLiteral("Then click \"Insert\" to insert the track into the movie."),
        {},
        {},
        QStringLiteral("Any problems or questions ? Email feedback@korvel.example.org"),
        {},
        {},
        QStringLiteral(
            "Note: All the above applies not only to TimeCode Text Tracks, but also to Feet+Frames, "
            "FrameNumber and Static Text Tracks."),
    }
        .join(fw::EndOfLine);
}

}  // namespace

TCgen::TCgen() {
    Constructor();
}

TCgen::~TCgen() {
    // The player lets go of the preview movie before the movie goes.
    if (previewPlayer_)
        previewPlayer_->setMovie(nullptr);
}

// Sets the window up in a fixed order: the movie's size, the visible box, the controls, their
// stored values, the preview. Both refusals close the window and return before Layout and
// CreateControls, so code that can run on a refused window must not count on the controls.
void TCgen::Constructor() {
    // Found without letting events run: the window is not ready for them yet.
    if (Globals::MovieWindow())
        fw::Instance<Mov>().Player1().Stop();
    // While this is false UserWantsPreview drops every request, so filling the controls below does
    // not queue builds of half-read settings.
    WindowReady_ = false;
    if (!Globals::em) {
        Close();
        return;
    }
    // The size must be known before TCM runs, which takes it as the visible box of an uncropped
    // movie.
    const mov::PixelSize base = mov::baseMovieSize(*Globals::em);
    origwidth_ = base.width;
    origheight_ = base.height;
    TCM();
    if (Globals::VideoTrackCount(*Globals::em) == 0) {
        fw::MsgBox(QStringLiteral("This movie does not contain a video track. TC insertion not possible."));
        Close();
        return;
    }
    Layout();
    CreateControls();
    OpenControls();
    PreviewSize();
    WindowReady_ = true;
    // Called directly rather than queued, so the first build is asked for before the window is
    // shown.
    BuildPreview();
    // Above the movie window, which one click would otherwise bring over it.
    KeepAbove(Globals::MovieWindow());
    Show();
}

// The controls' Open handlers, in the window's control order; each rate pop-up opens before
// the fields whose range it sets.
void TCgen::OpenControls() {
    ModeSelector_Open();
    StartChoice_Open(tcStart_, "TCInserterStartTC");
    TCFrameRate_Open();
    for (int i = 0; i < 4; ++i)
        TCedit_Open(i);
    StartChoice_Open(ff354Start_, "TCInserterStartFF354");
    // Feet and film frames have fixed limits, so these fields do not depend on their rate pop-up,
    // unlike the timecode frames above.
    FilmEdit_Open(0, 0);
    FilmEdit_Open(0, 1);
    PlainRate_Open(ff354FrameRate_, "TCInserterFF354FrameRate");
    StartChoice_Open(ff16Start_, "TCInserterStartFF16");
    FilmEdit_Open(1, 0);
    FilmEdit_Open(1, 1);
    PlainRate_Open(ff16FrameRate_, "TCInserterFF16FrameRate");
    STedit_Open();
    StartChoice_Open(fnStart_, "TCInserterStartFN");
    FNedit_Open();
    PlainRate_Open(fnFrameRate_, "TCInserterFNFrameRate");
    FontSelector_Open();
    FontFace_Open(true);
    FontFace_Open(false);
    FontColorSelector_Open(0);
    FontColorSelector_Open(1);
    FontSizeField_Open();
    TransparencyPopup_Open();
    TransparencyBlendSlider_Open();
    Presets_Open();
    PosOutside_Open();
    PosEditField_Open(1);
    PosEditField_Open(0);
    PreviewPositionSlider_Open();
}

void TCgen::showEvent(QShowEvent* event) {
    fw::Window::showEvent(event);
    // A show event comes with every Show, also when a failed Insert brings the window back.
    // Placing it only the first time keeps it where the user has moved it.
    if (!std::exchange(placed_, true))
        Event_Open();
}

void TCgen::Event_Open() {
    const fw::ScreenArea screen = fw::Screen(0);
    // The frame's height less the content's is the title bar; a frame reported smaller than the
    // content counts as none.
    const int titleBar = std::max(0, frameGeometry().height() - height());
    const QPoint place = inserter::InserterPlace(screen.AvailableWidth, screen.AvailableHeight, width(),
                                                 height(), titleBar, screen.AvailableTop);
    // InserterPlace has already added AvailableTop to the height, so only the left offset is added
    // here.
    move(screen.AvailableLeft + place.x(), place.y());
}

void TCgen::TCM() {
    mov::Movie& movie = *Globals::em;
    // The whole frame counts as visible unless the first video track has a mask.
    visible_ = {0, 0, origwidth_, origheight_};
    // Track numbers start at 1, both for trackAt and for the mask lookup.
    for (int32_t i = 1; i <= int32_t(mov::trackCount(movie)); ++i) {
        const mov::Track& track = *mov::trackAt(movie, size_t(i));
        if (app::KindOfMediaType(mov::fourccText(mov::mediaType(track))) != app::TrackKind::Video)
            continue;
        TCMmaske_ = kits::GetTrackIndexMBS(movie, i)->TrackClipMask();
        // A mask in which no visible box is found gives an empty box, not the whole frame.
        if (TCMmaske_)
            visible_ = mov::visibleBox(*TCMmaske_).value_or(mov::PixelBox{});
        // Only the first video track decides, whether it has a mask or not.
        return;
    }
}

inserter::Size TCgen::CurrentBoxSize() const {
    int32_t textWidth = 0;
    // Only static text has its width measured; for the counting modes BoxSize is given a width of
    // 0.
    if (settings_.ModeNr == inserter::Mode::ST) {
        QFont font(settings_.Font);
        // Qt accepts only pixel sizes above 0, and the settings start with a font size of 0.
        font.setPixelSize(std::max(1, settings_.FontSize));
        font.setBold(settings_.FontBold);
        font.setItalic(settings_.FontItalic);
        textWidth = QFontMetrics(font).horizontalAdvance(
            inserter::StaticTextShown(settings_, inserter::Purpose::Preview));
    }
    return inserter::BoxSize(settings_.ModeNr, settings_.FontSize, textWidth);
}

// Building.

bool TCgen::TCinsert(inserter::Purpose purpose) {
    // Gathers the settings and measures into one set of inputs for both purposes. Create hands
    // them to CreateTextTrack and leaves the preview alone; Preview replaces the preview movie and
    // shows the new one. False means that nothing was built.
    if (!Globals::em)
        return false;
    inserter::BuildInputs in;
    in.settings = settings_;
    in.outsideAllowed = OutsideAllowed();
    in.box = CurrentBoxSize();
    in.mask = TCMmaske_;
    in.visible = visible_;
    boxwidth_ = in.box.width;
    boxheight_ = in.box.height;
    if (purpose == inserter::Purpose::Create) {
        // Only Create needs the player's time; the preview is built without it.
        in.playerSeconds = PlayerSeconds();
        return inserter::CreateTextTrack(in);
    }
    // The player holds a plain pointer to the preview movie, so it must let go before the movie is
    // released.
    previewPlayer_->setMovie(nullptr);
    previewMovie_.reset();
    // A still that exists is used again, so changing the text or its place does not fetch a new
    // picture. The first is taken at 5 seconds and, if that fails, at the beginning; without
    // either the build gets an empty path.
    if (!snip_)
        createsnip(5.0);
    if (!snip_)
        createsnip(0.0);
    const std::shared_ptr<mov::Movie> preview =
        inserter::PreviewTextTrack(in, snip_ ? snipPath_ : QString(), {origwidth_, origheight_});
    if (!preview)
        return false;
    PreviewShowMovie(preview);
    return true;
}

bool TCgen::UserClickedCreate() {
    return TCinsert(inserter::Purpose::Create);
}

void TCgen::UserWantsPreview() {
    // Built after the event that asks: a handler of a click or a key that built it at once
    // would let the events run in the build, and the rest of the click reach its button
    // before the press had been handled. Every request of one event gives one build.
    if (!WindowReady_ || std::exchange(previewQueued_, true))
        return;
    // The window is the call's context, so Qt drops the queued call if the window is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the build, so that a request made during it can be noted for another
            // round.
            previewQueued_ = false;
            BuildPreview();
        },
        Qt::QueuedConnection);
}

void TCgen::BuildPreview() {
    // A request while a build or Insert runs waits for its end.
    if (previewRunning_ || inserting_) {
        // One flag stands for any number of requests: the later build reads the settings as they
        // are then, so one is enough.
        previewAsked_ = true;
        return;
    }
    if (IsClosed())
        return;
    // Events may run during the build and destroy the window. The pointer is then null, and no
    // member may be touched after the call.
    const QPointer<TCgen> self(this);
    previewRunning_ = true;
    const bool shown = TCinsert(inserter::Purpose::Preview);
    if (!self)
        return;
    // Failed builds count too; only a destroyed window leaves the count unchanged.
    ++previewCount_;
    previewPanel_->setCurrentIndex(shown ? 1 : 0);
    previewRunning_ = false;
    // Goes through the queue again instead of calling itself, so repeated requests do not nest
    // builds.
    if (std::exchange(previewAsked_, false))
        UserWantsPreview();
}

// Takes the picture at the given time, writes it as a PNG to the temporary folder and keeps it for
// the preview builds. False means that no new still was made.
bool TCgen::createsnip(double seconds) {
    if (!Globals::em || !Globals::TempFolder)
        return false;
    av::FrameServices frames(*Globals::em);
    // A cropped movie shows only the box it keeps; the text is placed in the whole frame, so
    // the box goes back to its place in it, the cut-off part black.
    std::optional<QImage> picture =
        TCMmaske_ ? frames.pictureAt(seconds) : frames.pictureAt(seconds, QSize(origwidth_, origheight_));
    if (!picture)
        return false;
    // The name is the same each time, so a new still replaces the file of the one before.
    const QString path = Globals::TempFolder->Child(QStringLiteral("kvlTCsnip.png")).NativePath();
    QImage still = picture->convertToFormat(QImage::Format_RGB32);
    if (TCMmaske_) {
        QImage whole(origwidth_, origheight_, QImage::Format_RGB32);
        whole.fill(Qt::black);
        // The painter is a temporary and ends with this statement, so the drawing is finished
        // before the image is moved.
        QPainter(&whole).drawImage(av::pictureBox(*Globals::em).topLeft(), still);
        still = std::move(whole);
    }
    if (!still.save(path, "PNG"))
        return false;
    // Set only after the file has been written, so a failed attempt leaves the earlier still and
    // path in these members.
    snip_ = std::move(still);
    snipPath_ = path;
    return true;
}

void TCgen::PreviewPositionchange(double fraction) {
    // The result is not needed: if no picture can be had, the preview is built with the still
    // already kept.
    if (Globals::em)
        createsnip(fraction * mov::movieDurationSeconds(*Globals::em));
    UserWantsPreview();
}

void TCgen::PreviewPositionSlider_Open() {
    const double duration = Globals::em ? mov::movieDurationSeconds(*Globals::em) : 0;
    // Puts the slider at the player's place in the movie: 20 seconds into 80 gives 25.
    previewSlider_->setValue(inserter::PreviewSliderValue(PlayerSeconds(), duration));
}

void TCgen::PreviewPositionSlider_ValueChanged() {
    // The slider counts in percent: 25 becomes 0.25, which in a movie of 80 seconds is the picture
    // at 20 seconds.
    PreviewPositionchange(previewSlider_->value() / 100.0);
}

void TCgen::PreviewShowMovie(const std::shared_ptr<mov::Movie>& movie) {
    // This member keeps the movie alive while the player uses the plain pointer. Assigning it can
    // release the previous movie, so the player must have let go of that one before, as TCinsert
    // sees to.
    previewMovie_ = movie;
    previewPlayer_->setMovie(movie.get());
    previewPlayer_->setPosition(0);
    previewPanel_->setCurrentIndex(1);
}

void TCgen::PreviewPlayer_Play() {
    // Playing is stopped at once and the position set back, so the preview stays on its first
    // frame.
    previewPlayer_->Stop();
    previewPlayer_->setPosition(0);
}

void TCgen::PreviewSize() {
    const QPoint panel = previewPanel_->pos();
    const QRect r = inserter::PreviewPlayerRect(panel.x(), panel.y(), origwidth_, origheight_);
    // The rectangle is in the window's coordinates but the player lies inside the panel, so the
    // panel's corner is taken off: with the panel at (400, 20), a 640 x 480 movie's player goes to
    // (0, 80) in it.
    previewPlayer_->setGeometry(r.translated(-panel));
}

// Buttons.

void TCgen::Button_Action(int index) {
    // Taking the focus commits a field being typed in.
    content_->setFocus();
    // Button 1 is Insert; every other index closes the window without building.
    if (index != 1) {
        WinClose();
        return;
    }
    // The build may outlive the window, so the cleanup asks this pointer before it uses the
    // window.
    const QPointer<TCgen> self(this);
    fw::Instance<TCworking>().Show();
    Hide();
    // From here until the cleanup, BuildPreview only notes requests, so no preview is built in the
    // middle of an Insert.
    inserting_ = true;
    bool inserted = false;
    // However the build ends, the progress window goes and the inserter comes back unless done.
    struct Restore {
        const QPointer<TCgen>& window;
        // A reference, not a copy: the cleanup has to see the result assigned after this object
        // was made.
        const bool& inserted;
        ~Restore() {
            if (fw::IsWindowOfClassOpen<TCworking>())
                fw::Instance<TCworking>().Close();
            if (!window)
                return;
            // Cleared before the noted preview is asked for, since BuildPreview would otherwise
            // put it off again.
            window->inserting_ = false;
            if (inserted) {
                window->WinClose();
            } else {
                window->Show();
                if (std::exchange(window->previewAsked_, false))
                    window->UserWantsPreview();
            }
        }
    } restore{self, inserted};
    // If this throws, the result stays false, and the cleanup brings the inserter back as after a
    // refusal.
    inserted = UserClickedCreate();
}

void TCgen::WinClose() {
    // The player lets go of its movie before the window closes.
    previewPlayer_->setMovie(nullptr);
    Close();
}

// Detection and help.

void TCgen::DetectButton_Action() {
    // Without a movie the result is the same as for a movie in which no timecode is found.
    const std::optional<inserter::Detection> d =
        Globals::em ? inserter::DetectTimecode(*Globals::em, PlayerSeconds()) : std::nullopt;
    if (!d) {
        fw::MsgBox(QStringLiteral("No TimeCode information detected."));
        return;
    }
    // The values are still shown, but none is entered, because the pop-up has no entry to go with
    // them.
    if (!d->rateEntry) {
        fw::MsgBox(d->Lines() + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("The TC Inserter does not offer this frame rate."));
        return;
    }
    fw::MessageDialog dialog;
    dialog.Message = d->Lines();
    dialog.Explanation = QStringLiteral("Enter these values into the TC Inserter ?");
    dialog.ActionButton = {QStringLiteral("Yes"), true};
    dialog.CancelButton = {QStringLiteral("No"), true};
    // Any answer but Yes leaves the fields as they were.
    if (dialog.ShowModal() != &dialog.ActionButton)
        return;
    tcStart_->SetListIndex(0);
    // The rate first, so that the frames are kept within the detected rate.
    tcFrameRate_->SetListIndex(*d->rateEntry);
    const int32_t values[4] = {d->record.hours, d->record.minutes, d->record.seconds, d->record.frames};
    for (int i = 0; i < 4; ++i) {
        // The text is set before the action is raised, so that whatever handles the action finds
        // the new number in the field.
        tcEdit_[size_t(i)]->setText(TwoDigits(values[i]));
        tcEdit_[size_t(i)]->action();
    }
    // Entry 0 is the timecode mode, chosen last, when the rate and the four fields already hold
    // the detected values.
    modeSelector_->SetListIndex(0);
}

void TCgen::DetectHelp_MouseDown() {
    fw::MsgBox(
        QStringLiteral("Auto Detect a TimeCode Track") + fw::EndOfLine + fw::EndOfLine +
        QStringLiteral("This function will try to detect the TC rate and TC values of a \"tmcd\" (QuickTime "
                       "TimeCode) Track."));
}

void TCgen::PerformanceHelp_MouseDown() {
    fw::MsgBox(PerformanceNote());
}

TCworking::TCworking() {
    // The customize hint leaves out the default title-bar controls, so the window offers no close
    // button; Button_Action's cleanup closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    setFixedSize(330, 54);
    staticText1_ = new QLabel(QStringLiteral("Creating the Texttrack..."), content);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(20, 16, 290, 20);
    staticText1_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = staticText1_->font();
    font.setPixelSize(12);
    staticText1_->setFont(font);
    const fw::ScreenArea screen = fw::Screen(0);
    // 330 is the fixed width set above; the two must change together for the window to stay
    // centred.
    const QPoint place = inserter::ProgressPlace(screen.AvailableWidth, screen.AvailableHeight, 330);
    move(place);
}

QLabel* TCgen::txt(int index) const {
    // Looked up with find, so asking for an unknown index adds no entry and gives null, which
    // callers must expect.
    const auto found = txt_.find(index);
    return found == txt_.end() ? nullptr : found->second;
}
