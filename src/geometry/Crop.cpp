// The "Crop Movie" window's checks before it opens, its placement, the four amounts with their
// limits and preferences, the arrows, the two size texts, the presets and the two buttons.

#include "geometry/Crop.h"

#include <QGuiApplication>
#include <cmath>

#include "controls/Blink.h"
#include "controls/NumericText.h"
#include "geometry/CropMask.h"
#include "geometry/VideoTracks.h"
#include "movie/Mov.h"
#include "platform/fw/Application.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "platform/kits/MBS.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"
#include "state/CropMasks.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"

namespace {

// Indexed by edge: 0 top, 1 bottom, 2 left, 3 right, the same order as the fields in cropPos_.
const std::array<QString, 4> AmountKeys{QStringLiteral("CropValueTop"), QStringLiteral("CropValueBottom"),
                                        QStringLiteral("CropValueLeft"), QStringLiteral("CropValueRight")};

// A field's number as a whole amount, within what 32 bits hold.
int32_t AmountOf(const QLineEdit* field) {
    // Text that is not numeric counts as 0. The clamp comes before the cast because converting a
    // double outside the int32_t range is undefined: "1e99" is numeric and becomes 2147483647.
    // Halves round away from zero, so "12.5" gives 13.
    const double value = controls::Val(field->text().toStdString());
    return int32_t(std::round(std::clamp(value, double(INT32_MIN), double(INT32_MAX))));
}

}  // namespace

// The order matters. The checks come before anything is built, so a refused window holds no
// controls. Layout creates the parent that CreateControls needs, and the Open handlers write into
// the finished controls.
Crop::Crop() {
    // Without a movie (never so from the menu) the window shows a picture of no size, no
    // preview, and crops nothing.
    if (Globals::em)
        fw::Instance<Mov>().Player1().Stop();
    Hide();
    // The text track is tested first, so the user is not asked to discard a crop on a movie that
    // would be refused anyway.
    if (CheckForExistingTextTrack() || CheckForExistingMask()) {
        Close();
        return;
    }
    const mov::PixelSize base = Globals::em ? mov::baseMovieSize(*Globals::em) : mov::PixelSize{};
    origheight = base.height;
    origwidth = base.width;
    Layout();
    CreateControls();
    // The Open handlers, in the order the controls were made.
    olddimtext_Open();
    for (int index : {1, 3})
        CropPos_Open(index);
    CRPresets_Open();
    for (int index : {2, 0})
        CropPos_Open(index);
    // Runs after the four fields are opened, because the new size is computed from cropValues_.
    newdimtext_Open();
    PreviewPositionSlider_Open();
    Event_Open();
    KeepAbove(Globals::MovieWindow());
    Show();
    PreviewSize();
    // Set once the fields are filled and the window is shown, just before the constructor's own
    // preview request.
    WindowReady = true;
    UserWantsPreview();
    cropPos_[0]->setFocus();
    cropPos_[0]->selectAll();
}

bool Crop::CheckForExistingTextTrack() {
    if (!Globals::em || !geometry::HasTextTrack(*Globals::em))
        return false;
    fw::MsgBox(QStringLiteral("A movie with a Text Track can not be cropped.") + fw::EndOfLine +
               fw::EndOfLine + QStringLiteral("Remove the Text Track and try again."));
    return true;
}

bool Crop::CheckForExistingMask() {
    if (!Globals::em)
        return false;
    mov::Movie& movie = *Globals::em;
    bool cropped = false;
    // Track numbers start at 1. The first video track with a clip mask settles the question and
    // ends the loop.
    for (size_t i = 1; i <= mov::trackCount(movie) && !cropped; ++i) {
        cropped = geometry::IsVideoTrack(*mov::trackAt(movie, i)) &&
                  kits::GetTrackIndexMBS(movie, int32_t(i))->TrackClipMask().has_value();
        fw::YieldToOtherThreads();
    }
    if (!cropped)
        return false;
    fw::MessageDialog dialog;
    dialog.Icon = fw::Message::Icon::Caution;
    dialog.Message = QStringLiteral("This movie has already been cropped.");
    dialog.Explanation =
        QStringLiteral("Are you sure you want to discard the current cropping and create a new one ?");
    dialog.ActionButton = {QStringLiteral("OK"), true};
    dialog.CancelButton = {QStringLiteral("Cancel"), true};
    // Cancel is the default, so a hasty Return keeps the existing crop.
    dialog.DefaultButton = &dialog.CancelButton;
    if (dialog.ShowModal() != &dialog.ActionButton)
        return true;
    // True means refuse, hence the negation: the window goes on only when the uncropping
    // succeeded.
    return !Globals::UnCrop(false);
}

void Crop::Event_Open() {
    // Centred on the main screen's free area (which leaves out the desktop's panels).
    const fw::ScreenArea screen = fw::Screen(0);
    // On a free area 1920 wide starting at 0, the 668 wide window lands at (1920 - 668) / 2 = 626.
    move(screen.AvailableLeft + int((screen.AvailableWidth - width()) / 2.0),
         screen.AvailableTop + int((screen.AvailableHeight - height()) / 2.0));
}

void Crop::olddimtext_Open() {
    olddimtext_->setText(QString::fromStdString(geometry::DimensionText(origwidth, origheight)));
}

void Crop::newdimtext_Open() {
    CalculateNewDim();
}

void Crop::CalculateNewDim() {
    // A 640 wide picture with 10 cut on the left and 20 on the right leaves 610.
    const int32_t width = origwidth - cropValues_[geometry::Left] - cropValues_[geometry::Right];
    const int32_t height = origheight - cropValues_[geometry::Top] - cropValues_[geometry::Bottom];
    newdimtext_->setText(QString::fromStdString(geometry::DimensionText(width, height)));
}

void Crop::CropPos_Open(int index) {
    cropPos_[size_t(index)]->setText(
        QString::number(KvlPrefsManager::GetPref(AmountKeys[size_t(index)]).toInt32()));
    // Commits the stored amount like a typed one, so it passes the same limits as user input.
    cropPos_[size_t(index)]->action();
}

void Crop::CropPos_Changed(int index) {
    // The amount is limited against the picture size and the other edges before it is stored.
    // Writing the result back to the field keeps the field, the preference and cropValues_ in
    // agreement.
    const int32_t amount =
        geometry::CheckValid(index, AmountOf(cropPos_[size_t(index)]), cropValues_, origwidth, origheight);
    cropValues_[size_t(index)] = amount;
    KvlPrefsManager::SetPref(AmountKeys[size_t(index)], amount);
    cropPos_[size_t(index)]->setText(QString::number(amount));
    UserWantsPreview();
}

void Crop::stepAmount(int index, int direction) {
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    const double value =
        controls::Val(cropPos_[size_t(index)]->text().toStdString()) + direction * (shift ? 10 : 1);
    // The wide clamp just keeps the cast within int32_t; the picture's limits are left to the
    // commit below. "95" with Shift and the up arrow becomes 105.
    cropPos_[size_t(index)]->setText(QString::number(int32_t(std::clamp(value, -1e9, 1e9))));
    cropPos_[size_t(index)]->action();
}

void Crop::CropPosArrow_Up(int index) {
    stepAmount(index, +1);
}

void Crop::CropPosArrow_Down(int index) {
    stepAmount(index, -1);
}

void Crop::CRPresets_Open() {
    // Without the blocker, clearing the choice could raise Change and enter CRPresets_Change
    // again.
    const QSignalBlocker quiet(crpresets_);
    crpresets_->setCurrentIndex(-1);
}

void Crop::CRPresets_Change() {
    const int row = crpresets_->ListIndex();
    if (row < 0)
        return;
    // All four amounts are replaced as a set, computed from the original size, so earlier crop
    // values do not influence a preset.
    cropValues_ = geometry::PresetAmounts(row, origwidth, origheight);
    for (int edge = 0; edge < 4; ++edge)
        cropPos_[size_t(edge)]->setText(QString::number(cropValues_[size_t(edge)]));
    UserWantsPreview();
    // The popup goes back to no choice, so picking the same preset again counts as a change.
    CRPresets_Open();
}

bool Crop::UserClickedCreate() {
    // Without a movie the left side is false, and the pointer is not dereferenced.
    return Globals::em && geometry::CreateCrop(*Globals::em, origwidth, origheight, cropValues_);
}

void Crop::CRButton_Action(int index) {
    if (index != 1) {
        WinClose();
        return;
    }
    // On failure the window stays open with its amounts, and the blink is the sign that nothing
    // was cropped.
    if (UserClickedCreate())
        WinClose();
    else
        KvlGlobals::Blink();
}
