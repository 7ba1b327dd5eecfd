// The Controls tab (the default stepwidth and when it applies, the shuttle speed) and the Full
// Screen tab (the "0" key's seconds, the offset and duration notices, their opaqueness, hiding the
// console).

#include <QButtonGroup>
#include <QScopedValueRollback>

#include "controls/Blink.h"
#include "prefs/PrefRanges.h"
#include "prefswindow/PrefsLogic.h"
#include "prefswindow/PrefsWidgets.h"
#include "prefswindow/PrefsWin.h"
#include "state/Globals.h"
#include "state/WindowLookup.h"

using namespace prefswindow;

namespace {

// A scale label under a slider.
void ScaleLabel(QWidget* page, int left, int top, int width, const QString& text, int size, bool bold) {
    // The text is centred in the given width, so left is the label's edge and not the marked
    // point: a label 10 wide at 296 marks 301.
    MakeLabel(page, {left, top, width, 12}, text, {size, Qt::AlignHCenter, bold});
}

// With live false, Qt reports a dragged handle's value once, when it is let go; with live true, at
// every position on the way. The callers connect valueChanged to the store, so live also decides
// how often a drag writes the preference.
QSlider* MakeSlider(QWidget* page, QRect where, int minimum, int maximum, int pageStep, bool live) {
    auto* slider = new QSlider(Qt::Horizontal, page);
    slider->setGeometry(where);
    slider->setRange(minimum, maximum);
    slider->setSingleStep(1);
    slider->setPageStep(pageStep);
    slider->setTracking(live);
    return slider;
}

}  // namespace

void PrefsWin::BuildControls(QWidget* page) {
    MakeGroup(page, {22, 50, 555, 117});
    MakeLabel(page, {38, 62, 182, 18}, QStringLiteral("Default Stepwidth:"), {12, Qt::AlignRight});
    stepwidth_ = new QComboBox(page);
    stepwidth_->setGeometry(236, 62, 150, 20);
    SetLook(stepwidth_, 12);
    for (int unit = 0; unit < 3; ++unit) {
        // Qt counts a separator as a row. With four steps in each unit, the units take rows 0 to
        // 3, 5 to 8 and 10 to 13, and rows 4 and 9 are the separators. StepRow and UnitStepOfRow
        // have to agree with this numbering.
        if (unit > 0)
            stepwidth_->insertSeparator(stepwidth_->count());
        // The description is split at each asterisk and its first four parts become rows; a longer
        // list is cut so that the row numbers hold.
        stepwidth_->addItems(Globals::stepsdesc[size_t(unit)].split(u'*').mid(0, 4));
    }
    // A pair outside the units and steps (an edited file) shows the nearest row, which is also
    // what the program uses.
    stepwidth_->setCurrentIndex(StepRow(IntPref("DefaultOffsetUnit"), IntPref("DefaultOffsetStep")));
    // activated is raised by the user's choice only, not by setCurrentIndex, so showing the stored
    // pair neither writes the store nor touches the current step.
    connect(stepwidth_, &QComboBox::activated, this, &PrefsWin::pref021_Change);

    MakeLabel(page, {38, 92, 182, 18}, QStringLiteral("Set this Stepwidth…"), {12, Qt::AlignRight});
    setDefault_[0] = MakeRadio(page, {236, 91, 325, 20}, QStringLiteral("at startup only."),
                               QStringLiteral("When chosen, the Default Stepwidth will only be set once (at "
                                              "Korvel's startup)."));
    setDefault_[1] = MakeRadio(page, {236, 117, 325, 20}, QStringLiteral("everytime a new movie opens."),
                               QStringLiteral("When chosen, the Default Stepwidth will be set when a new movie is "
                                              "opened."));
    auto* when = new QButtonGroup(page);
    when->addButton(setDefault_[0], 0);
    when->addButton(setDefault_[1], 1);
    // Whatever is stored other than NewMovie, in either case of letters, shows as "at startup
    // only". The store keeps its text until a button is clicked, since idClicked is not raised by
    // setChecked.
    const bool everyMovie = TextPref("SetDefaultOffset").compare(u"NewMovie", Qt::CaseInsensitive) == 0;
    setDefault_[everyMovie ? 1 : 0]->setChecked(true);
    connect(when, &QButtonGroup::idClicked, this, [](int id) {
        KvlPrefsManager::SetPref(QStringLiteral("SetDefaultOffset"),
                                 id == 1 ? QStringLiteral("NewMovie") : QStringLiteral("Startup"));
    });
    MakeLabel(page, {38, 143, 523, 12},
              QStringLiteral("Note: You can change the Stepwidth anytime in the Controller Window."),
              {10, Qt::AlignHCenter, false, false});

    MakeGroup(page, {22, 179, 555, 59});
    MakeLabel(page, {38, 191, 182, 18}, QStringLiteral("Shuttle Speed:"), {12, Qt::AlignRight});
    shuttle_ = MakeSlider(page, {236, 191, 150, 18}, 2, 9, 1, false);
    shuttle_->setToolTip(QStringLiteral("The higher the Value, the faster the shuttle."));
    // Set before valueChanged is connected, so a value altered to fit the slider is shown but not
    // written back.
    shuttle_->setValue(SliderValueShown(IntPref("ShuttleSpeed"), shuttle_->minimum(), shuttle_->maximum(), 5));
    connect(shuttle_, &QSlider::valueChanged, this,
            [](int value) { KvlPrefsManager::SetPref(QStringLiteral("ShuttleSpeed"), int32_t(value)); });
    MakeLabel(page, {38, 215, 182, 12}, QStringLiteral("Hit Ctrl+Shift+Arrow Keys to shuttle."),
              {9, Qt::AlignRight, false, false});
    // The slider's scale: a label under each of its eight values, numbered at 2, 5 and 9.
    const struct {
        int left;
        const char* text;
    } scale[] = {{241, "2"}, {260, "|"}, {278, "|"}, {296, "5"}, {315, "|"}, {334, "|"}, {352, "|"}, {370, "9"}};
    // Seven gaps between the centres of the first and last label, 246 and 375, give about 18.4
    // pixels a step, which is why the lefts advance by 18 or 19. A change to the slider's width or
    // range calls for new ones.
    for (const auto& mark : scale) {
        const bool number = mark.text[0] != '|';
        ScaleLabel(page, mark.left, 214, 10, QString::fromLatin1(mark.text), number ? 10 : 9, number);
    }
}

void PrefsWin::pref021_Change(int row) {
    // Separator rows cannot be chosen in the list, so the row belongs to a unit's step. Unit and
    // step go under two keys that are read as one pair; both are stored before the current step is
    // set below.
    const UnitStep chosen = UnitStepOfRow(row);
    KvlPrefsManager::SetPref(QStringLiteral("DefaultOffsetUnit"), int32_t(chosen.unit));
    KvlPrefsManager::SetPref(QStringLiteral("DefaultOffsetStep"), int32_t(chosen.step));
    // While a movie is shown its console keeps its own unit and step.
    const fw::Window* movie = Globals::OpenWindow(QStringLiteral("mov"));
    // No movie window, or a hidden one, counts as no movie shown.
    if (!movie || !movie->isVisible())
        Globals::SetOffsetStepAndOffsetUnit();
}

void PrefsWin::BuildFullScreen(QWidget* page) {
    MakeGroup(page, {22, 50, 555, 86});
    MakeLabel(page, {38, 62, 182, 18}, QStringLiteral("Shortcut \"0\":"), {12, Qt::AlignRight});
    zeroKey_ = new QLineEdit(page);
    zeroKey_->setGeometry(236, 60, 22, 20);
    SetLook(zeroKey_, 12);
    // The field shows the number of seconds in use, not the raw key, and is filled before
    // textChanged is connected, so pref031_TextChange does not run for it.
    zeroKey_->setText(QString::number(prefs::ZeroKeySecondsInUse()));
    connect(zeroKey_, &QLineEdit::textChanged, this, &PrefsWin::pref031_TextChange);
    // Also raised while the window goes (the field loses the focus): it touches the field only.
    connect(zeroKey_, &QLineEdit::editingFinished, zeroKey_, [field = zeroKey_] {
        if (field->text().isEmpty())
            field->setText(QString::number(prefs::ZeroKeySecondsInUse()));
    });
    MakeLabel(page, {263, 62, 100, 18}, QStringLiteral("seconds back"));
    MakeLabel(page, {38, 86, 182, 20}, QStringLiteral("Shortcuts \"1\", \"3\", \"7\" and \"9\":"),
              {12, Qt::AlignRight});
    showDisplays_ = BindCheckBox(MakeCheckBox(page, {236, 86, 325, 20}, QStringLiteral("Show new offsets/durations")),
                                 "FullScreenShowOffsetDurationDisplays");
    MakeLabel(page, {38, 112, 523, 12},
              QStringLiteral("These Shortcuts work only when the Controller window is not visible."),
              {10, Qt::AlignHCenter, false, false});

    MakeGroup(page, {22, 148, 555, 62});
    opaquenessValue_ = MakeLabel(page, {524, 160, 37, 20}, QStringLiteral("100%"), {12, Qt::AlignRight});
    // Each label is 30 wide, so the centres run from 246 for 0% to 503 for 100%, about 51 pixels
    // for every 20%, following the handle's travel and not the slider's full width of 276.
    const int lefts[] = {231, 282, 333, 385, 436, 488};
    for (int i = 0; i < 6; ++i)
        ScaleLabel(page, lefts[i], 185, 30, QStringLiteral("%1%").arg(20 * i), 10, true);
    MakeLabel(page, {38, 162, 182, 37}, QStringLiteral("Offset/Duration Display Opaqueness:"), {12, Qt::AlignRight});
    opaqueness_ = MakeSlider(page, {236, 160, 276, 16}, 0, 100, 10, true);
    opaqueness_->setValue(SliderValueShown(IntPref("FullScreenOffsetDurationDisplaysOpaqueness"),
                                           opaqueness_->minimum(), opaqueness_->maximum(), 66));
    // The first valueChanged went by unheard, as the connection is made below, so the number
    // beside the slider is set by hand here. Without this line it would read 100% until the slider
    // moved.
    opaquenessValue_->setText(QStringLiteral("%1%").arg(opaqueness_->value()));
    connect(opaqueness_, &QSlider::valueChanged, this, [this](int value) {
        KvlPrefsManager::SetPref(QStringLiteral("FullScreenOffsetDurationDisplaysOpaqueness"), int32_t(value));
        opaquenessValue_->setText(QStringLiteral("%1%").arg(value));
    });

    MakeGroup(page, {22, 222, 555, 44});
    hideController_ = BindCheckBox(
        MakeCheckBox(page, {236, 234, 325, 20}, QStringLiteral("Hide Controller Window when Mouse is inactive")),
        "FullScreenHideControllerAutomatically");
}

// Runs at every change of the field and has three outcomes: an accepted entry is stored, a
// rejected one is replaced by the seconds in use, and anything else is left as typed with the
// store unchanged. That third case lets the user clear the field before typing a new number;
// editingFinished fills it again if it stays empty.
void PrefsWin::pref031_TextChange() {
    // setText below raises textChanged again before it returns; the flag makes that inner call end
    // here.
    if (rewriting_)
        return;
    const SecondsEntry entry = CheckSeconds(zeroKey_->text());
    // Restores the flag on leaving the function, so the next keystroke is handled again.
    const QScopedValueRollback<bool> guard(rewriting_, true);
    if (entry.check == SecondsCheck::Accepted) {
        KvlPrefsManager::SetPref(QStringLiteral("FullScreenZeroKeySeconds"), entry.seconds);
        // Writing the number back gives the field its plain decimal form, whatever the accepted
        // text looked like.
        zeroKey_->setText(QString::number(entry.seconds));
    } else if (entry.check == SecondsCheck::Rejected) {
        KvlGlobals::Blink();
        zeroKey_->setText(QString::number(prefs::ZeroKeySecondsInUse()));
    }
    // Puts the cursor at the end after each outcome, so typing goes on behind the last digit.
    zeroKey_->setCursorPosition(int(zeroKey_->text().size()));
}
