// The "Change Ratio" window's working state and its actions: filling the window, committing a
// side, the ratio texts, presets and typed ratios, the locks, "Original Size…", and "Ok" with
// its checks before the video track is resized.

#include "geometry/Ratio.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "controls/Blink.h"
#include "controls/Canvas.h"
#include "controls/NumericText.h"
#include "geometry/VideoTracks.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "state/BundlePictures.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"

namespace {

QString Number(double value) {
    return QString::fromStdString(controls::Str(value));
}

double ValueOf(const QLineEdit* field) {
    return controls::Val(field->text().toStdString());
}

bool HoldsNumber(const QLineEdit* field) {
    // Empty text is ruled out first, so a blank side never counts as a number, whatever IsNumeric
    // makes of it.
    return !field->text().isEmpty() && controls::IsNumeric(field->text().toStdString());
}

// A typed value as a whole 32-bit number, the fraction dropped.
int32_t Whole(double value) {
    // Clamping comes before the cast, because converting a double outside the int32_t range is
    // undefined.
    return int32_t(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

QString SizeText(int32_t width, int32_t height) {
    return QString::number(width) + u'x' + QString::number(height);
}

}  // namespace

// The crop is measured before anything else because PictureSize reads that measurement, and the
// controls must exist before they are filled. In the field arrays, index 1 is the width and 2 the
// height.
Ratio::Ratio() {
    if (Globals::em)
        measure_ = geometry::MeasureCrop(*Globals::em);
    Layout();
    CreateControls();
    const mov::PixelSize base = PictureSize();
    current_[1]->setText(QString::number(base.width));
    current_[2]->setText(QString::number(base.height));
    news_[1]->setText(QString::number(base.width));
    newedit_[1]->setText(QString::number(base.width));
    news_[2]->setText(QString::number(base.height));
    newedit_[2]->setText(QString::number(base.height));
    for (int side : {1, 2})
        LockDraw(side, false);
    ratios(QStringLiteral("populate"));
    calculateratio(QStringLiteral("current"));
    calculateratio(QStringLiteral("new"));
    // Going back to the recorded size is offered only when the picture differs from it on at least
    // one side.
    revert_->setEnabled(base.width != Globals::emOriginalBaseMovieWidth ||
                        base.height != Globals::emOriginalBaseMovieHeight);
    KeepAbove(Globals::MovieWindow());
    Show();
    newedit_[1]->setFocus();
}

// The size the user sees: for a movie with a clip mask, the box that stays visible, otherwise the
// movie's base size. A mask that hides everything gives an empty size and does not fall back to
// the base size.
mov::PixelSize Ratio::PictureSize() const {
    if (measure_.mask)
        return measure_.visible ? mov::PixelSize{measure_.visible->width(), measure_.visible->height()}
                                : mov::PixelSize{};
    return Globals::em ? mov::baseMovieSize(*Globals::em) : mov::PixelSize{};
}

void Ratio::newedit_Changed(int side) {
    whchanged(side);
}

// Commits one side: the typed value is rounded in place (639.6 becomes 640), copied to the text
// that stands in for the field while the side is locked, and the new ratio is worked out from both
// sides.
void Ratio::whchanged(int side) {
    controls::KvlNumericalEditField* field = newedit(side);
    field->setText(Number(std::round(ValueOf(field))));
    news(side)->setText(field->text());
    calculateratio(QStringLiteral("new"));
}

void Ratio::calculateratio(const QString& which) {
    int32_t width = 0, height = 0;
    if (which == QLatin1String("current")) {
        const mov::PixelSize base = PictureSize();
        width = base.width;
        height = base.height;
    } else if (which == QLatin1String("new")) {
        if (HoldsNumber(newedit_[1]) && HoldsNumber(newedit_[2])) {
            width = Whole(ValueOf(newedit_[1]));
            height = Whole(ValueOf(newedit_[2]));
        }
    } else {
        fw::MsgBox(QStringLiteral("Error No.99: Change Programmer. - ratio,calculateratio"));
        return;
    }
    const std::optional<std::string> text = geometry::RatioText(width, height);
    // Without a ratio, the text on show and appliedRatio_ both stay as they were.
    if (!text)
        return;
    if (which == QLatin1String("current")) {
        currentratio_->setText(QString::fromStdString(*text));
    } else {
        newratioedit_->setText(QString::fromStdString(*text));
        // Keeps the value at float precision next to the text as the field now holds it;
        // newratioedit_Changed compares against that text to tell an untouched ratio from a typed
        // one.
        appliedRatio_ = AppliedRatio{double(float(double(width) / height)), newratioedit_->text()};
    }
}

// Takes either "populate", which refills the popup, or a row number as text, which applies that
// preset. The -1 of an empty selection is turned away by the range check.
void Ratio::ratios(const QString& command) {
    const auto& presets = geometry::RatioPresets();
    if (command == QLatin1String("populate")) {
        // Clearing and filling the popup moves its current row, which must not be reported as a
        // choice.
        const QSignalBlocker quiet(newratiopopup_);
        newratiopopup_->clear();
        for (const geometry::RatioPreset& preset : presets)
            newratiopopup_->addItem(QString::fromStdString(geometry::RatioPresetRow(preset)));
        newratiopopup_->setCurrentIndex(-1);
        return;
    }
    const int row = command.toInt();
    if (row < 0 || row >= int(presets.size()))
        return;
    // The text goes in before ratioTOwh runs, because that method stores the field's text together
    // with the exact ratio.
    newratioedit_->setText(QString::fromLatin1(presets[size_t(row)].shown));
    ratioTOwh(controls::Val(presets[size_t(row)].exact));
}

void Ratio::newratiopopup_Change() {
    ratios(QString::number(newratiopopup_->ListIndex()));
}

void Ratio::newratioedit_Changed() {
    double ratio = ValueOf(newratioedit_);
    // The field shows an applied ratio shortened; committing that text again keeps the ratio
    // and the text.
    if (appliedRatio_ && newratioedit_->text() == appliedRatio_->shown)
        ratio = appliedRatio_->value;
    else
        newratioedit_->setText(QString::fromStdString(geometry::RatioDisplay(ratio)));
    ratioTOwh(ratio);
}

// Keeps the locked side and derives the other one from the ratio; with no side locked, neither
// side changes. The ratio is remembered as applied only when a side could be derived, otherwise
// the window blinks and the sides stay.
void Ratio::ratioTOwh(double ratio) {
    if (const std::optional<geometry::Side> side = locks_.lockedSide()) {
        // The sides are numbered 1 and 2, so subtracting from 3 gives the other one.
        const int fixed = int(*side), derived = 3 - fixed;
        const std::optional<int32_t> value = geometry::DerivedSide(*side, ValueOf(newedit(fixed)), ratio);
        if (value) {
            newedit(derived)->setText(QString::number(*value));
            appliedRatio_ = AppliedRatio{ratio, newratioedit_->text()};
        } else {
            KvlGlobals::Blink();
        }
    }
    const QSignalBlocker quiet(newratiopopup_);
    // The popup drops its selection after every applied ratio, so it does not go on naming a
    // preset that may no longer match the fields.
    newratiopopup_->setCurrentIndex(-1);
}

bool Ratio::lock_MouseDown(int side) {
    if (!lock(side)->isVisible())
        return false;
    // A side can be locked only with a number in it, since ratioTOwh calculates the other side
    // from it.
    if (HoldsNumber(newedit(side)))
        LockAction(side);
    else
        KvlGlobals::Blink();
    return false;
}

void Ratio::LockAction(int side) {
    const geometry::Side s = side == 1 ? geometry::Side::Width : geometry::Side::Height;
    locks_.toggle(s);
    // Both sides are redrawn from locks_, not only the one clicked, so the display follows
    // whatever the toggle did to either.
    for (int i : {1, 2})
        LockDraw(i, locks_.locked(i == 1 ? geometry::Side::Width : geometry::Side::Height));
    newratioedit_->setEnabled(locks_.ratioEnabled());
    newratiopopup_->setEnabled(locks_.ratioEnabled());
    content_->setFocus();
}

// A locked side hides its edit field and shows the fixed text in its place; the focus then moves
// to the content, away from a field that may just have been hidden.
void Ratio::LockDraw(int side, bool on) {
    newedit(side)->setVisible(!on);
    news(side)->setVisible(on);
    // The leading colons are needed: inside this class, plain lock names the member that returns a
    // side's button.
    PicturePtr picture = on ? ::lock() : ::unlock();
    if (picture)
        picture->Transparent = true;
    static_cast<controls::Canvas*>(lock(side))->SetBackdrop(std::move(picture));
    content_->setFocus();
}

// Both fields are filled before either is committed, because each whchanged computes the ratio
// from the two together. The movie itself is not resized until "Ok".
void Ratio::revert_Action() {
    newedit_[1]->setText(QString::number(Globals::emOriginalBaseMovieWidth));
    newedit_[2]->setText(QString::number(Globals::emOriginalBaseMovieHeight));
    whchanged(1);
    whchanged(2);
}

bool Ratio::Event_MouseDown() {
    content_->setFocus();
    return false;
}

void Ratio::mousePressEvent(QMouseEvent* event) {
    Event_MouseDown();
    event->ignore();
}

// Button 1 is "Ok"; every other index closes the window without a change. The checks run before
// SizeChange, so each early return leaves the movie as it was and the window open for another try.
void Ratio::button_Action(int index) {
    if (index != 1) {
        WinClose();
        return;
    }
    if (!Globals::em || !HoldsNumber(newedit_[1]) || !HoldsNumber(newedit_[2])) {
        KvlGlobals::Blink();
        return;
    }
    // Not const, because CheckForMultipleOf4 may replace both with its suggestion.
    int32_t width = Whole(ValueOf(newedit_[1])), height = Whole(ValueOf(newedit_[2]));
    if (!geometry::IsValidSize({width, height})) {
        KvlGlobals::Blink();
        return;
    }
    // With nothing visible there is no size to scale from, so no track size could give the typed
    // one.
    if (measure_.mask && !measure_.visible) {
        fw::MsgBox(QStringLiteral("Sorry. Couldn't complete the operation.") + fw::EndOfLine + fw::EndOfLine +
                   QStringLiteral("The crop of this movie leaves no part of the picture visible."));
        return;
    }
    if (!CheckForMultipleOf4(width, height))
        return;
    // Asked after the multiple-of-4 question, which can still alter the size. A valid typed size
    // may need a far larger track when cropped: 640 wide showing 160 needs 4000 for a typed 1000.
    if (!geometry::TrackSizeFor(*Globals::em, measure_, {width, height})) {
        KvlGlobals::Blink();
        return;
    }
    if (!CheckForTextTrack())
        return;
    geometry::SizeChange(*Globals::em, measure_, {width, height});
    WinClose();
}

// Returns whether to go on, and overwrites width and height only when the suggestion is accepted.
bool Ratio::CheckForMultipleOf4(int32_t& width, int32_t& height) {
    const std::optional<geometry::Size> suggestion = geometry::MultipleOf4Suggestion({width, height});
    if (!suggestion)
        return true;
    const QString suggested = SizeText(suggestion->width, suggestion->height);
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("The Values for width and/or height are not multiples of 4.");
    dialog.Explanation = QStringLiteral("Choosing Values which are not multiples of 4 can cause:") +
                         fw::EndOfLine + QStringLiteral("- a performance loss") + fw::EndOfLine +
                         QStringLiteral("- problems when the movie is exported to another format.") +
                         fw::EndOfLine + fw::EndOfLine + QStringLiteral("Korvel suggests you use ") +
                         QString::number(suggestion->width) + u'x' + QString::number(suggestion->height) +
                         QStringLiteral(" instead.");
    dialog.ActionButton = {QStringLiteral("Use ") + suggested, true};
    dialog.CancelButton = {QStringLiteral("Use ") + SizeText(width, height) + QStringLiteral(" anyway"),
                           true};
    dialog.AlternateActionButton = {QStringLiteral("Cancel"), true};
    // CancelButton here means going on with the typed size, so the cancel key is tied to the third
    // button, the one that really stops.
    dialog.CancelKeyButton = &dialog.AlternateActionButton;
    // The answer is recognised by the address of the pressed button, so it has to be compared with
    // the members of this same dialog object.
    const fw::MessageDialogButton* pressed = dialog.ShowModal();
    if (pressed == &dialog.ActionButton) {
        width = suggestion->width;
        height = suggestion->height;
        return true;
    }
    return pressed == &dialog.CancelButton;
}

// Relies on button_Action having checked that a movie is open. Any answer but "Continue" counts as
// no.
bool Ratio::CheckForTextTrack() {
    if (!geometry::HasTextTrack(*Globals::em))
        return true;
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("The ratio of the Text Track(s) in the movie can not be changed.");
    dialog.Explanation =
        QStringLiteral(
            "If you continue now, the Text track(s) will be displayed in a wrong position in the window.") +
        fw::EndOfLine + QStringLiteral("Are you sure this is what you want ?");
    dialog.ActionButton = {QStringLiteral("Continue"), true};
    dialog.CancelButton = {QStringLiteral("Cancel"), true};
    return dialog.ShowModal() == &dialog.ActionButton;
}
