// The console's control handlers: the arrows and typed values drive the offset and duration
// engine, the arm buttons arm tracks, the pop-up changes the unit, the two mode buttons switch
// between relative and total durations and the triangle opens the duration row. After every
// attempt to change a value the columns are rewritten from the movie.

#include <exception>
#include <optional>

#include "state/Globals.h"
#include "controls/Blink.h"
#include "controls/NumericText.h"
#include "platform/fw/Application.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/DurationEngine.h"
#include "sync/OffsetEngine.h"
#include "sync/Readouts.h"
#include "sync/TrackTimes.h"
#include "sync/console/Con.h"
#include "sync/console/ConsoleTexts.h"

namespace {

// The committed text's value; nothing for a number no double holds ("1e400").
std::optional<double> TypedValue(const controls::KvlNumericalEditField* field) {
    return controls::FiniteValue(field->text().toStdString());
}

const QString RelativeOrTotal = QStringLiteral("ControllerShowsRelativeOrTotal");

}  // namespace

void Con::arrowStep(console::UpDownArrows* arrows, void (console::ConsoleEngine::*operation)(double),
                    double sign) {
    if (arrows->IsContextualClick()) {
        ContextMenu();
        return;
    }
    (console::Engine().*operation)(sign * Globals::offsetstep);
    offsetrefresh();
}

void Con::Arrows1_Up() {
    arrowStep(arrows1_, &console::ConsoleEngine::syncdelta, +1);
}
void Con::Arrows1_Down() {
    arrowStep(arrows1_, &console::ConsoleEngine::syncdelta, -1);
}
void Con::Arrows2_Up() {
    arrowStep(arrows2_, &console::ConsoleEngine::durdelta, +1);
}
void Con::Arrows2_Down() {
    arrowStep(arrows2_, &console::ConsoleEngine::durdelta, -1);
}

void Con::trackbutton_Action(int column) {
    Globals::emTracksArmed(column, trackbutton(column)->Value());
}

// A commit of the text the field shows (Return without typing) changes nothing: that text is
// rounded to the unit's grid and would move a value that lies between its steps.

void Con::track_Changed(int column) {
    try {
        const std::optional<double> offset = TypedValue(track(column));
        if (!offset || !tracksync::OffsetFor(*offset) || !tracksync::TrackExists(column))
            KvlGlobals::Blink();
        else if (Globals::Syncready && track(column)->text() != tracksync::OffsetEntry(column))
            console::Engine().sync(*offset, column);
    } catch (const std::exception&) {
        KvlGlobals::Blink();
    }
    offsetrefresh();
}

void Con::dur_Changed(int column) {
    try {
        // Relative: a change of the track's length against its reference duration, counted from
        // the base the field shows it against; Total: the end counted from the start of the movie.
        const bool relative = durbevel(0)->Value();
        const std::optional<double> typed = TypedValue(dur(column));
        std::optional<int64_t> end;
        if (typed)
            end = relative ? tracksync::EndForChange(*typed, column) : tracksync::EndFor(*typed, column);
        if (!end)
            KvlGlobals::Blink();
        else if (Globals::Syncready && dur(column)->text() != tracksync::DurationEntry(column, !relative)) {
            // Handed on in the unit, unrounded, so that the engine ends the track exactly there.
            if (const std::optional<double> value =
                    Globals::timescaleTOunitUnrounded(double(*end), Globals::offsetunit))
                console::Engine().dur(*value, column);
        }
    } catch (const std::exception&) {
        KvlGlobals::Blink();
    }
    offsetrefresh();
}

void Con::Popup1_Open() {
    popup1_->SetListIndex(Globals::offsetunit);
}

void Con::Popup1_Change() {
    // No row is chosen when the pop-up was asked for a unit it does not list: the unit stays.
    const int row = popup1_->ListIndex();
    if (row < 0 || row >= popup1_->count())
        return;
    const int oldUnit = Globals::offsetunit;
    Globals::offsetunit = row;
    offsetrefresh();
    Globals::offsetstep = console::StepAfterUnitChange(oldUnit, Globals::offsetunit, Globals::offsetstep,
                                                       Globals::Syncready, Globals::steps);
}

void Con::durbevel_Open() {
    const bool total = console::NamesTotal(KvlPrefsManager::GetPref(RelativeOrTotal).toText());
    durbevels_[0]->SetValue(!total);
    durbevels_[1]->SetValue(total);
}

void Con::durbevel_Action(int index) {
    if (durbevels_[index]->Value())
        return;
    durbevels_[index]->SetValue(true);
    durbevels_[1 - index]->SetValue(false);
    KvlPrefsManager::SetPref(RelativeOrTotal,
                             index == 1 ? QStringLiteral("Total") : QStringLiteral("Relative"));
    offsetrefresh();
}

void Con::durdrawertriangle_Open() {
    if (!KvlPrefsManager::GetPref(QStringLiteral("ControllerShowDurations")).toBoolean())
        return;
    triangle_->SetValue(true);
    drawdur(true);
}

void Con::durdrawertriangle_Action() {
    const int h = height();
    const int d = drawdur(triangle_->Value());
    resize(width(), h + console::DurationRowHeight * d);
}

void Con::ContextCreate(std::vector<console::StepEntry>& base) const {
    const int unit = Globals::offsetunit;
    if (unit < 0 || unit > 2)
        return;
    for (console::StepEntry& entry :
         console::StepEntries(Globals::steps[unit], Globals::stepsdesc[unit], Globals::offsetstep)) {
        base.push_back(std::move(entry));
        fw::YieldToOtherThreads();
    }
}

void Con::ContextMenu() {
    std::vector<console::StepEntry> base;
    ContextCreate(base);
    const auto chosen = console::ShowStepMenu(base);
    if (chosen && *chosen >= 0 && *chosen < int(base.size()))
        Globals::offsetstep = float(controls::Val(base.at(*chosen).tag.toStdString()));
}
