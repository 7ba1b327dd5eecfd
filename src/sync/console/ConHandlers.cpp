// The console's control handlers: the arrows and typed values drive the offset and duration
// engine, the arm buttons arm tracks, the pop-up changes the unit, the two mode buttons switch
// between relative and total durations and the triangle opens the duration row. After every
// attempt to change a value the columns are rewritten from the movie.

#include <exception>

#include "state/Globals.h"
#include "controls/Blink.h"
#include "controls/NumericText.h"
#include "platform/fw/Application.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/console/Con.h"
#include "sync/console/ConsoleTexts.h"

namespace {

float TypedValue(const controls::KvlNumericalEditField* field) {
    return float(controls::Val(field->text().toStdString()));
}

const QString RelativeOrTotal = QStringLiteral("ControllerShowsRelativeOrTotal");

// Raised when a typed value cannot be turned into movie time.
struct NoMovieTime : std::exception {};

}  // namespace

void Con::arrowStep(console::UpDownArrows* arrows, void (console::ConsoleEngine::*operation)(float),
                    float sign) {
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

void Con::track_Changed(int column) {
    try {
        const float offset = TypedValue(track(column));
        if (offset < 0)
            KvlGlobals::Blink();
        else if (Globals::Syncready)
            console::Engine().sync(offset, column);
    } catch (const std::exception&) {
        KvlGlobals::Blink();
    }
    offsetrefresh();
}

void Con::dur_Changed(int column) {
    try {
        float end = TypedValue(dur(column));
        if (durbevel(0)->Value()) {
            // A change of the track's own length as it is now, from its current offset.
            const mov::Movie& movie = *Globals::em;
            const mov::Track& t = *mov::trackAt(movie, column);
            const double offset = double(mov::trackOffset(movie, t));
            const double length = double(mov::trackTimeDuration(t)) - offset;
            const auto change = Globals::unitTOtimescale(end, Globals::offsetunit);
            if (!change)
                throw NoMovieTime();
            end = Globals::timescaleTOunit(length + offset + *change, Globals::offsetunit);
        }
        if (Globals::Syncready)
            console::Engine().dur(end, column);
    } catch (const std::exception&) {
        KvlGlobals::Blink();
    }
    offsetrefresh();
}

void Con::Popup1_Open() {
    popup1_->SetListIndex(Globals::offsetunit);
}

void Con::Popup1_Change() {
    const int oldUnit = Globals::offsetunit;
    Globals::offsetunit = popup1_->ListIndex();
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
