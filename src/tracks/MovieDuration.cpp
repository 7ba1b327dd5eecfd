/*
 * Measures the movie's real frame rate in the background and turns the user's wish for a speed,
 * length or percentage into one new rate. A timer drives FrameCounter_Run until the count is over,
 * then CountEnded fills in the measured values and opens the remaining inputs. Each input sets
 * Trigger_ and calls ChangeText, which recalculates from that one and writes the linked fields.
 * The resulting newfps_ is what OK hands to ChangeMovieDuration, together with the frame count.
 */
#include "tracks/MovieDuration.h"

#include <cmath>

#include "controls/NumericText.h"
#include "platform/fw/Message.h"
#include "platform/fw/System.h"
#include "platform/mov/TrackTime.h"
#include "state/ClockText.h"
#include "state/Globals.h"
#include "tracks/TrackOperations.h"

namespace tracks {
namespace {

// Frames counted per turn of the event loop: small enough that typing and clicks stay prompt.
constexpr int64_t FramesPerTurn = 2000;
// The progress text is rewritten at most this often (1/60 s ticks).
constexpr uint32_t ProgressTicks = 5;

QLabel* Centred(QWidget* parent, QRect where, const QString& text) {
    QLabel* label = MakeLabel(parent, where, text, 12);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString Number(double value) {
    return QString::fromStdString(controls::Str(value));
}

double ValueOf(const controls::KvlEditField& field) {
    return controls::Val(field.text().toStdString());
}

}  // namespace

MovieDuration::MovieDuration() : ToolDialog(QStringLiteral("Change Movie Playback Speed"), {400, 376}) {
    // The controls must exist before the next two calls, which fill and connect them.
    BuildControls();
    populatemenus();
    ConnectFields();
    // An interval of 0 gives the count a turn whenever the event loop has handled its pending
    // events, so the window stays usable meanwhile.
    frameCounter_.setInterval(0);
    connect(&frameCounter_, &QTimer::timeout, this, [this] { FrameCounter_Run(); });
    frameCounter_.start();
    Present();
}

void MovieDuration::BuildControls() {
    QWidget* content = Content();
    text_[5] = MakeLabel(content, {26, 14, 163, 20}, QStringLiteral("Total Number Of Frames:"), 12);
    text_[5]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    framestext_ = MakeLabel(content, {209, 14, 80, 20}, QString(), 12);
    progressWheel_ = new fw::ProgressWheel(content);
    progressWheel_->setGeometry(364, 16, 16, 16);
    text_[0] = Centred(content, {20, 60, 130, 32}, QStringLiteral("Actual\nPlayback Speed"));
    text_[1] = Centred(content, {249, 60, 130, 32}, QStringLiteral("New\nPlayback Speed"));
    actualspeed_ = Centred(content, {26, 110, 116, 20}, QStringLiteral("n/a"));
    text_[2] = Centred(content, {185, 110, 30, 20}, QStringLiteral("-->"));
    speedmenu_ = new QComboBox(content);
    speedmenu_->setGeometry(249, 109, 20, 20);
    newspeed_ = new controls::KvlNumericalEditField(content);
    newspeed_->setGeometry(280, 108, 71, 22);
    text_[9] = Centred(content, {359, 110, 22, 20}, QStringLiteral("fps"));
    actuallength_ = Centred(content, {26, 150, 116, 20}, QStringLiteral("n/a"));
    text_[6] = Centred(content, {185, 150, 30, 20}, QStringLiteral("-->"));
    newlength_ = new controls::KvlEditField(content);
    newlength_->setGeometry(249, 148, 130, 22);
    // Length and percentage are relative to measured values, so both fields stay disabled until
    // CountEnded has them. The speed field is open from the start.
    newlength_->setEnabled(false);
    actualpercent_ = Centred(content, {25, 190, 116, 20}, QStringLiteral("n/a"));
    text_[8] = Centred(content, {184, 190, 30, 20}, QStringLiteral("-->"));
    newpercent_ = new controls::KvlNumericalEditField(content);
    newpercent_->setGeometry(248, 188, 104, 22);
    newpercent_->setEnabled(false);
    text_[3] = Centred(content, {359, 190, 20, 20}, QStringLiteral("%"));
    text_[4] =
        MakeLabel(content, {20, 250, 181, 60},
                  QStringLiteral("Note: Unlike normal duration changes to individual tracks this operation "
                                 "will also update your offsets !"),
                  12);
    text_[4]->setWordWrap(true);
    text_[4]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_[4]->setEnabled(false);
    button_[0] = MakeButton(content, {229, 288, 69, 20}, QStringLiteral("Cancel"));
    button_[1] = MakeButton(content, {310, 288, 69, 20}, QStringLiteral("OK"));
    // Both buttons stay hidden during the count. CountEnded shows Cancel in either case, but OK
    // only after a successful measurement.
    button_[0]->hide();
    button_[1]->hide();
    text_[7] =
        Centred(content, {20, 324, 359, 32},
                QStringLiteral("Warning: This function is probably\nnot precise enough for professionals !"));
    QPalette warning = text_[7]->palette();
    warning.setColor(QPalette::WindowText, QColor(0x7F, 0x00, 0x00));
    text_[7]->setPalette(warning);
    for (controls::KvlNumericalEditField* field : {newspeed_, newpercent_}) {
        field->setCatchLeftRightArrows(false);
        field->setCatchUpDownArrows(false);
        field->setArrowStep(1);
        field->setShiftArrowStep(10);
    }
    SetDialogButtons(button_[1], button_[0]);
    setTabOrder(speedmenu_, button_[1]);
    setTabOrder(button_[1], button_[0]);
    setTabOrder(button_[0], newspeed_);
    setTabOrder(newspeed_, newlength_);
    setTabOrder(newlength_, newpercent_);
    for (int i = 0; i < 2; ++i)
        connect(button_[size_t(i)], &QPushButton::clicked, this, [this, i] { button_Action(i); });
}

void MovieDuration::populatemenus() {
    speedmenu_->clear();
    for (const auto& preset : fps)
        speedmenu_->addItem(QString::fromLatin1(preset.second));
    // No entry is selected, since the pop-up only offers values for the speed field and does not
    // show the current one.
    speedmenu_->setCurrentIndex(-1);
    // The activated signal comes from the user's choices only, so the setCurrentIndex calls in
    // this class do not start speedmenu_Change.
    connect(speedmenu_, &QComboBox::activated, this, [this](int index) { speedmenu_Change(index); });
}

void MovieDuration::ConnectFields() {
    // These checks return true to reject a text, not to accept it.
    newspeed_->SpecialCheck = [](QString& candidate) { return RejectsSpeedOrPercent(candidate); };
    newpercent_->SpecialCheck = [](QString& candidate) { return RejectsSpeedOrPercent(candidate); };
    newlength_->NumCheck = [](QString& candidate) { return RejectsLengthForm(candidate); };
    // The check also keeps the parsed length in newlengthsec_, where ChangeText reads it instead
    // of parsing the field again. A rejected text leaves the last valid length in place.
    newlength_->SpecialCheck = [this](QString& candidate) {
        const std::optional<double> seconds = LengthSeconds(candidate);
        if (seconds)
            newlengthsec_ = *seconds;
        return !seconds;
    };
    const std::pair<controls::KvlEditField*, Trigger> fields[] = {
        {newspeed_, Trigger::Speed}, {newlength_, Trigger::Length}, {newpercent_, Trigger::Percent}};
    // Each handler holds its own copy of the trigger, because the array is gone once this method
    // returns.
    for (const auto& [field, trigger] : fields)
        connect(field, &controls::KvlEditField::Changed, this, [this, trigger = trigger] {
            Trigger_ = trigger;
            ChangeText();
        });
}

QLabel* MovieDuration::text(int index) const {
    return index >= 0 && index < int(text_.size()) ? text_[size_t(index)] : nullptr;
}

QPushButton* MovieDuration::button(int index) const {
    return index >= 0 && index < 2 ? button_[size_t(index)] : nullptr;
}

void MovieDuration::FrameCounter_Run() {
    // Covers a window closed or a movie gone between two turns; the timer then stops for good and
    // no result is shown.
    if (IsClosed() || !Globals::em) {
        frameCounter_.stop();
        return;
    }
    // The counter is made on the first turn, not in the constructor, and later turns continue with
    // the same one.
    if (!count_) {
        count_.emplace(*Globals::em);
        lastShown_ = fw::Ticks();
    }
    if (count_->advance(FramesPerTurn)) {
        // If the text was last written at tick 100, the next rewrite comes at tick 106 at the
        // earliest, however many turns run in between.
        if (fw::Ticks() > lastShown_ + ProgressTicks) {
            framestext_->setText(QString::number(count_->count()));
            lastShown_ = fw::Ticks();
        }
        return;
    }
    // The timer stops first because CountEnded may bring up a message box; a running timer could
    // start another turn while that is open.
    frameCounter_.stop();
    CountEnded();
}

void MovieDuration::CountEnded() {
    NumberOfFrames_ = count_->count();
    std::optional<double> measured;
    // FrameCounter_Run has checked Globals::em in this same turn, so it can be dereferenced here.
    const mov::Movie& movie = *Globals::em;
    // Only the first video track is measured, the same one that FrameCount counted. Without a
    // video track `measured` stays empty and the error branch runs.
    for (const mov::Track& track : movie.tracks)
        if (mov::mediaType(track) == mov::fourcc("vide")) {
            measured =
                ActualFps(NumberOfFrames_, int64_t(mov::trackTimeDuration(track)),
                          int64_t(mov::trackOffset(movie, track)), int32_t(mov::movieTimeScale(movie)));
            actuallengthsec_ = mov::trackDurationSeconds(movie, track);
            break;
        }
    if (measured) {
        actualfps_ = *measured;
        framestext_->setText(QString::number(NumberOfFrames_));
        actualspeed_->setText(Number(actualfps_) + QStringLiteral(" fps"));
        actuallength_->setText(QString::fromStdString(app::secTOhmmss(actuallengthsec_)));
        actualpercent_->setText(QStringLiteral("100 %"));
        newlength_->setEnabled(true);
        newpercent_->setEnabled(true);
        ChangeText();  // a speed entered or chosen during the count takes effect now
        button_[1]->show();
    } else {
        // The number goes back to 0 so that no count remains that was never matched with a rate.
        // Cancel still appears below.
        NumberOfFrames_ = 0;
        framestext_->clear();
        fw::MsgBox(QStringLiteral("Error determinating Number Of Frames."));
    }
    button_[0]->show();
    progressWheel_->hide();
}

void MovieDuration::ChangeText() {
    double entered = 0;
    switch (Trigger_) {
        case Trigger::Speed:
            entered = ValueOf(*newspeed_);
            break;
        case Trigger::Length:
            entered = newlengthsec_;
            break;
        case Trigger::Percent:
            entered = ValueOf(*newpercent_);
            break;
        case Trigger::None:
            // Nothing has been entered yet, as when the count ends before the user touches a
            // field.
            return;
    }
    const std::optional<LinkedInputs> inputs = Recalculate(Trigger_, actualfps_, actuallengthsec_, entered);
    // Without a result the fields and newfps_ keep their earlier values.
    if (!inputs)
        return;
    newfps_ = inputs->newfps;
    // Written as accepted texts: leaving a field later must not commit the window's own text.
    // A number longer than a field the user is not in shows its leading digits.
    const std::pair<controls::KvlEditField*, const std::optional<QString>&> written[] = {
        {newspeed_, inputs->speedText}, {newlength_, inputs->lengthText}, {newpercent_, inputs->percentText}};
    // A field without a new text is left untouched.
    for (const auto& [field, text] : written)
        if (text) {
            field->SetAcceptedText(*text);
            // The cursor moves only in fields the user is not in, so typing is not disturbed.
            if (!field->hasFocus())
                field->setCursorPosition(0);
        }
}

void MovieDuration::speedmenu_Change(int index) {
    if (index < 0 || index >= int(fps.size()))
        return;
    // The value written differs from the label: "23,976 fps" in the menu puts "23.976" into the
    // field, with the decimal point.
    newspeed_->SetAcceptedText(QString::fromLatin1(fps[size_t(index)].first));
    // Trigger and recalculation are set off here directly, so the choice takes effect without
    // relying on the field's Changed signal.
    Trigger_ = Trigger::Speed;
    ChangeText();
    speedmenu_->setCurrentIndex(-1);
}

void MovieDuration::button_Action(int index) {
    // A field being edited commits, with its checks and the recalculation, before the button acts.
    Content()->setFocus(Qt::OtherFocusReason);
    Action(index);
}

void MovieDuration::Action(int index) {
    // A newfps_ of 0 means that no new speed was ever worked out; OK then closes the window
    // without touching the movie, just as Cancel does.
    if (index == 1 && newfps_ != 0)
        ChangeMovieDuration(NumberOfFrames_, newfps_);
    WinClose();
}

void MovieDuration::WinClose() {
    // The count must not write into a closed window.
    frameCounter_.stop();
    Close();
}

}  // namespace tracks
