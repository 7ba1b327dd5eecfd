// The inserter's settings handlers: each copies its control into the settings, writes its
// preference at once and, but for the start choices, asks for a new preview.

#include <QGuiApplication>

#include "inserter/CounterFields.h"
#include "inserter/Rates.h"
#include "inserter/TCgen.h"
#include "platform/fw/Dialogs.h"
#include "platform/fw/Fonts.h"
#include "prefs/KvlPrefsManager.h"
#include "state/CodecString.h"

namespace {

prefs::Variant Pref(const char* key) {
    return KvlPrefsManager::GetPref(QLatin1String(key));
}
void SetPref(const char* key, int32_t value) {
    KvlPrefsManager::SetPref(QLatin1String(key), value);
}
// A string literal passed as the value would land here, because pointer to bool ranks above the
// conversion to QString. Text therefore has to arrive as a QString.
void SetPref(const char* key, bool value) {
    KvlPrefsManager::SetPref(QLatin1String(key), value);
}
void SetPref(const char* key, const QString& value) {
    KvlPrefsManager::SetPref(QLatin1String(key), value);
}

bool ShiftHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

// Sets the field's text from code and commits it as Return would.
void Commit(controls::KvlEditField* field, const QString& text) {
    // The Open handlers of the counter, font size and position fields load through this, so a
    // stored value passes the same limits as a typed one.
    field->setText(text);
    field->action();
}

constexpr std::array<const char*, 4> TimecodeKeys{"TCInserterTCHours", "TCInserterTCMinutes",
                                                  "TCInserterTCSeconds", "TCInserterTCFrames"};
// Indexed by gauge, then by field: gauge 0 is 35 mm and 1 is 16 mm, field 0 is feet and 1 is
// frames.
constexpr std::array<std::array<const char*, 2>, 2> FilmKeys{
    {{"TCInserterFF354Feet", "TCInserterFF354Frames"}, {"TCInserterFF16Feet", "TCInserterFF16Frames"}}};
// Index 0 is vertical and 1 horizontal, the same order as posEditField_. Swapping them would store
// each position under the other's key.
constexpr std::array<const char*, 2> PositionKeys{"TCInserterBoxVerticalPosition",
                                                  "TCInserterBoxHorizontalPosition"};
constexpr std::array<const char*, 2> ColourKeys{"TCInserterFontColorText", "TCInserterFontColorBackground"};

}  // namespace

// Reads the field as a number and drops the fraction, so "12.9" gives 12 and "-3.7" gives -3. Text
// that is not a number, an empty field included, gives 0.
int64_t TCgen::WholeValue(const controls::KvlEditField* field) {
    bool ok = false;
    const double v = field->text().toDouble(&ok);
    if (!ok)
        return 0;
    // Limited to the 32-bit range but returned in 64 bits, so the arrow handlers can add a step to
    // 2147483647 without overflow.
    return int64_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Mode and counters.

void TCgen::ModeSelector_Change() {
    const inserter::Mode mode = inserter::ModeOfIndex(modeSelector_->ListIndex());
    // Indexed by IndexOfMode, so the order here has to match both that function and the pages of
    // genPanel_.
    QWidget* first[] = {tcEdit_[0], ff354Edit_[0], ff16Edit_[0], stEdit_, fnEdit_};
    const int page = inserter::IndexOfMode(mode);
    settings_.ModeNr = mode;
    genPanel_->setCurrentIndex(page);
    first[page]->setFocus();
    // Stored by name rather than by list index; ModeSelector_Open turns the name back into an
    // index through ModeFromName.
    SetPref("TCInserterModeNr", inserter::ModeName(mode));
    UserWantsPreview();
}

void TCgen::ModeSelector_Open() {
    modeSelector_->SetListIndex(
        inserter::IndexOfMode(inserter::ModeFromName(Pref("TCInserterModeNr").toText())));
}

void TCgen::StartChoice_Open(Popup* popup, const char* key) {
    // Any other stored text, an empty one included, selects entry 0, the current position.
    const bool start = Pref(key).toText().compare(QStringLiteral("Start"), Qt::CaseInsensitive) == 0;
    popup->SetListIndex(start ? 1 : 0);
}

void TCgen::StartChoice_Change(Popup* popup, QString& property, const char* key) {
    // Only entry 1 means "Start"; with nothing selected the property becomes "Current".
    property = popup->ListIndex() == 1 ? QStringLiteral("Start") : QStringLiteral("Current");
    SetPref(key, property);
}

void TCgen::TCedit_Changed(int i) {
    static constexpr inserter::CounterField fields[] = {
        inserter::CounterField::Hours, inserter::CounterField::Minutes, inserter::CounterField::Seconds,
        inserter::CounterField::TimecodeFrames};
    // The commit returns both the text to show and the value to keep. Writing them to the field,
    // the settings and the preference together keeps the three in agreement. The timecode rate
    // goes along as an argument, which the film and frame number fields leave empty.
    const inserter::CommittedValue v =
        inserter::CommitCounterField(fields[i], WholeValue(tcEdit_[size_t(i)]), settings_.FrameRateTC);
    tcEdit_[size_t(i)]->SetAcceptedText(v.text);
    settings_.TC[size_t(i)] = v.value;
    SetPref(TimecodeKeys[size_t(i)], v.value);
    UserWantsPreview();
}

// Leaves settings_.TC alone and relies on the field's commit reaching TCedit_Changed, which limits
// the stored number and fills the setting.
void TCgen::TCedit_Open(int i) {
    Commit(tcEdit_[size_t(i)], QString::number(Pref(TimecodeKeys[size_t(i)]).toInt32()));
}

void TCgen::TCFrameRate_Change() {
    const int i = tcFrameRate_->ListIndex();
    // An index outside the list keeps the rate already in the settings, and that rate is then what
    // gets stored again.
    if (i >= 0 && i < inserter::TimecodeRateNames().size())
        settings_.FrameRateTC = inserter::TimecodeRateNames()[i];
    SetPref("TCInserterTCFrameRate", settings_.FrameRateTC);
    UserWantsPreview();
}

void TCgen::TCFrameRate_Open() {
    tcFrameRate_->SetListIndex(
        inserter::RateEntryOf(inserter::TimecodeRateNames(), Pref("TCInserterTCFrameRate").toText()));
}

void TCgen::FilmEdit_Changed(int gauge, int i) {
    using inserter::CounterField;
    auto& fields = gauge == 0 ? ff354Edit_ : ff16Edit_;
    auto& value = gauge == 0 ? settings_.FF354 : settings_.FF16;
    // Feet are treated alike for both gauges, but the frames field needs its own kind for each, as
    // a foot of 35 mm and a foot of 16 mm film hold different numbers of frames.
    const CounterField field =
        i == 0 ? CounterField::Feet : (gauge == 0 ? CounterField::Frames35mm : CounterField::Frames16mm);
    const inserter::CommittedValue v = inserter::CommitCounterField(field, WholeValue(fields[size_t(i)]), {});
    fields[size_t(i)]->SetAcceptedText(v.text);
    value[size_t(i)] = v.value;
    SetPref(FilmKeys[size_t(gauge)][size_t(i)], v.value);
    UserWantsPreview();
}

void TCgen::FilmEdit_Open(int gauge, int i) {
    auto& fields = gauge == 0 ? ff354Edit_ : ff16Edit_;
    Commit(fields[size_t(i)], QString::number(Pref(FilmKeys[size_t(gauge)][size_t(i)]).toInt32()));
}

// Shared by the popups whose rates come from PlainRateNames; property refers to the setting to
// fill. With no valid selection it keeps its value, which is written back under key.
void TCgen::PlainRate_Change(Popup* popup, QString& property, const char* key) {
    const int i = popup->ListIndex();
    if (i >= 0 && i < inserter::PlainRateNames().size())
        property = inserter::PlainRateNames()[i];
    SetPref(key, property);
    UserWantsPreview();
}

void TCgen::PlainRate_Open(Popup* popup, const char* key) {
    popup->SetListIndex(inserter::RateEntryOf(inserter::PlainRateNames(), Pref(key).toText()));
}

void TCgen::STedit_Changed() {
    settings_.ST = stEdit_->text();
    SetPref("TCInserterSTText", settings_.ST);
    UserWantsPreview();
}

void TCgen::STedit_Open() {
    stEdit_->setText(Pref("TCInserterSTText").toText());
}

// Commits on each change of the text instead of waiting for Return, so the preference and the
// preview follow the typing. This is also why STedit_Open only has to set the text.
void TCgen::STedit_TextChange() {
    stEdit_->action();
}

void TCgen::FNedit_Changed() {
    // Same path as the timecode fields: the limited value, not the typed one, is shown, kept and
    // stored.
    const inserter::CommittedValue v =
        inserter::CommitCounterField(inserter::CounterField::FrameNumber, WholeValue(fnEdit_), {});
    fnEdit_->SetAcceptedText(v.text);
    settings_.FN = v.value;
    SetPref("TCInserterFNNumber", v.value);
    UserWantsPreview();
}

void TCgen::FNedit_Open() {
    Commit(fnEdit_, QString::number(Pref("TCInserterFNNumber").toInt32()));
}

// Style.

void TCgen::FontSelector_Change() {
    const QString name = fontSelector_->currentText();
    // A name that is not selected in the list or has no font number leaves the earlier font in the
    // settings and the preference. The positions are still checked and a preview is still
    // requested.
    if (fontSelector_->ListIndex() >= 0 && Globals::FontNumber(name) != -1) {
        settings_.Font = name;
        SetPref("TCInserterFont", name);
    }
    RecheckPositions();
    UserWantsPreview();
}

void TCgen::FontSelector_Open() {
    // Every installed family, and the stored names of the other system that draw with the
    // nearest installed family.
    {
        // Adding the first item to an empty combo box selects it. Unblocked, that would run the
        // change handler and could overwrite the stored font before it is read below.
        const QSignalBlocker quiet(fontSelector_);
        for (int i = 0; i < fw::FontCount(); ++i)
            fontSelector_->addItem(fw::Font(i));
        // Clears that automatic selection, so choosing the stored font below counts as a change
        // even when it is the first entry.
        fontSelector_->setCurrentIndex(-1);
    }
    const QString stored = Pref("TCInserterFont").toText();
    // Without a match nothing is selected, and the font setting stays as it was.
    for (int i = 0; i < fontSelector_->count(); ++i)
        if (fontSelector_->itemText(i).compare(stored, Qt::CaseInsensitive) == 0) {
            fontSelector_->SetListIndex(i);
            return;
        }
}

void TCgen::FontFace_Action(bool italic) {
    if (italic) {
        settings_.FontItalic = fontItalic_->isChecked();
        SetPref("TCInserterFontItalic", settings_.FontItalic);
    } else {
        settings_.FontBold = fontBold_->isChecked();
        SetPref("TCInserterFontBold", settings_.FontBold);
    }
    RecheckPositions();
    UserWantsPreview();
}

void TCgen::FontFace_Open(bool italic) {
    QCheckBox* box = italic ? fontItalic_ : fontBold_;
    const bool stored = Pref(italic ? "TCInserterFontItalic" : "TCInserterFontBold").toBoolean();
    // setChecked signals only when the state changes. If the box already matches the preference,
    // the action is called directly, so the setting is filled in both cases.
    if (box->isChecked() != stored)
        box->setChecked(stored);  // the box's Action follows
    else
        FontFace_Action(italic);
}

// Fills the setting and the swatch directly from the preference, without writing it back or asking
// for a preview.
void TCgen::FontColorSelector_Open(int i) {
    const prefs::Colour c = Pref(ColourKeys[size_t(i)]).toColour();
    settings_.FontColor[size_t(i)] = fw::Color::RGB(c.red, c.green, c.blue);
    fontColorSelector_[size_t(i)]->SetFillColor(settings_.FontColor[size_t(i)]);
}

bool TCgen::FontColorSelector_MouseDown(int i) {
    fw::Color colour = fontColorSelector_[size_t(i)]->FillColor();
    const QString prompt =
        i == 0 ? QStringLiteral("Select the text color.") : QStringLiteral("Select the background color.");
    // The dialog starts from the swatch's colour and hands the choice back in the same variable.
    // If it returns false, swatch, setting and preference keep the old colour.
    if (fw::SelectColor(colour, prompt)) {
        fontColorSelector_[size_t(i)]->SetFillColor(colour);
        settings_.FontColor[size_t(i)] = colour;
        KvlPrefsManager::SetPref(QLatin1String(ColourKeys[size_t(i)]),
                                 prefs::Colour{colour.Red, colour.Green, colour.Blue});
    }
    UserWantsPreview();
    return true;
}

void TCgen::FontSizeField_Open() {
    Commit(fontSizeField_, QString::number(Pref("TCInserterFontSize").toInt32()));
}

void TCgen::FontSizeField_Changed() {
    const int32_t size = inserter::CommitFontSize(fontSizeField_->text().toDouble());
    SetPref("TCInserterFontSize", size);
    // Must be set before RecheckPositions, which measures the box as the settings now describe it.
    settings_.FontSize = size;
    fontSizeField_->SetAcceptedText(QString::number(size));
    RecheckPositions();
    UserWantsPreview();
}

void TCgen::FontSizeArrows_Step(int sign) {
    // From size 12, a step down with Shift commits 6 and one without commits 11. Limits are left
    // to the commit.
    const int step = ShiftHeld() ? 6 : 1;
    Commit(fontSizeField_, QString::number(WholeValue(fontSizeField_) + sign * step));
}

void TCgen::TransparencyPopup_Open() {
    const int32_t stored = Pref("TCInserterTransparencyMode").toInt32();
    // Modes 1 and 2 are taken as stored; any other number falls back to entry 0.
    transparencyPopup_->SetListIndex(stored == 1 || stored == 2 ? stored : 0);
}

void TCgen::TransparencyPopup_Change() {
    settings_.TransparencyMode = std::max(0, transparencyPopup_->ListIndex());
    SetPref("TCInserterTransparencyMode", settings_.TransparencyMode);
    // The blend level can be changed only in mode 1, though its value is kept in the other modes.
    blendSlider_->setEnabled(settings_.TransparencyMode == 1);
    UserWantsPreview();
}

void TCgen::TransparencyBlendSlider_Open() {
    const int32_t level = std::clamp(Pref("TCInserterTransparencyBlend").toInt32(), 0, 8);
    {
        // With signals blocked, opening neither writes the preference nor asks for a preview. The
        // setting is therefore assigned by hand afterwards.
        const QSignalBlocker quiet(blendSlider_);
        blendSlider_->setValue(level);
    }
    settings_.TransparencyBlend = level;
}

void TCgen::TransparencyBlendSlider_ValueChanged() {
    settings_.TransparencyBlend = blendSlider_->value();
    SetPref("TCInserterTransparencyBlend", settings_.TransparencyBlend);
    UserWantsPreview();
}

// Position.

bool TCgen::OutsideAllowed() const {
    // A cropped movie's mask would hide a box outside its visible picture.
    return posOutside_->isChecked() && !TCMmaske_;
}

// Index 1 checks against the picture's width and the box's width, any other index against the
// heights. The box is measured anew on each call.
int32_t TCgen::CheckValidPos(int index, int32_t value) const {
    const inserter::Size box = CurrentBoxSize();
    return index == 1 ? inserter::CheckValidPos(value, visible_.width(), box.width, OutsideAllowed())
                      : inserter::CheckValidPos(value, visible_.height(), box.height, OutsideAllowed());
}

// Every change that can move the box's edges or the limits commits both positions again.
void TCgen::RecheckPositions() {
    if (!WindowReady_)
        return;  // the position fields open after every setting they depend on
    // Each commit runs through the position field's own handler, so the corrected value reaches
    // the field, the setting and the preference.
    Commit(posEditField_[0], QString::number(CheckValidPos(0, settings_.vpos)));
    Commit(posEditField_[1], QString::number(CheckValidPos(1, settings_.hpos)));
}

void TCgen::Presets_Open() {
    // Blocked so that clearing the selection is not handled as a choice of preset.
    const QSignalBlocker quiet(presets_);
    presets_->setCurrentIndex(-1);
}

void TCgen::Presets_Change() {
    const int item = presets_->ListIndex();
    if (item < 0)
        return;
    const inserter::Size box = CurrentBoxSize();
    const inserter::Point p = inserter::PresetPosition(item, {visible_.width(), visible_.height()}, box);
    // Shown but not committed: nothing is checked or stored until a position field is.
    settings_.hpos = p.x;
    settings_.vpos = p.y;
    posEditField_[1]->setText(QString::number(p.x));
    posEditField_[0]->setText(QString::number(p.y));
    UserWantsPreview();
    // The list returns to no selection, so picking the same preset again still counts as a change.
    const QSignalBlocker quiet(presets_);
    presets_->setCurrentIndex(-1);
}

void TCgen::PosOutside_Action() {
    // The positions stay as they are until the next commit of a position or of the font size.
    SetPref("TCInserterPosOutside", posOutside_->isChecked());
    UserWantsPreview();
}

void TCgen::PosOutside_Open() {
    posOutside_->setChecked(Pref("TCInserterPosOutside").toBoolean());
}

void TCgen::PosArrow_Step(int index, int sign) {
    const int step = ShiftHeld() ? 10 : 1;
    // Steps from the number shown, so a preset that is not yet committed is a valid starting
    // point. From 100, a step of -1 with Shift asks for 90, which the commit then checks.
    Commit(posEditField_[size_t(index)],
           QString::number(WholeValue(posEditField_[size_t(index)]) + sign * step));
}

void TCgen::PosEditField_Changed(int index) {
    // The narrowing loses nothing, as WholeValue has already limited the number to 32 bits.
    const int32_t v = CheckValidPos(index, int32_t(WholeValue(posEditField_[size_t(index)])));
    (index == 1 ? settings_.hpos : settings_.vpos) = v;
    SetPref(PositionKeys[size_t(index)], v);
    posEditField_[size_t(index)]->SetAcceptedText(QString::number(v));
    UserWantsPreview();
}

void TCgen::PosEditField_Open(int index) {
    // A stored position may not fit the present picture or box, so it is checked before use. The
    // commit then writes the corrected value back.
    const int32_t v = CheckValidPos(index, Pref(PositionKeys[size_t(index)]).toInt32());
    (index == 1 ? settings_.hpos : settings_.vpos) = v;
    Commit(posEditField_[size_t(index)], QString::number(v));
}
