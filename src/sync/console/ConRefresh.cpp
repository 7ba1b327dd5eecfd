// The console's columns from the movie: offsets and durations in the current unit, relative or
// total, and the armed flags; and the showing of the duration row.

#include "state/Globals.h"
#include "state/SyncreadyPause.h"
#include "platform/fw/Application.h"
#include "platform/mov/TrackTime.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/EntryTexts.h"
#include "sync/console/Con.h"
#include "sync/console/ConsoleTexts.h"

void Con::offsetrefresh() {
    // The fields' own handlers apply nothing while their texts are written here.
    const movie::SyncreadyPause pause;
    for (int i = 1; i <= usedColumns(); ++i) {
        const mov::Movie& movie = *Globals::em;
        const mov::Track& t = *mov::trackAt(movie, i);
        const double offset = double(mov::trackOffset(movie, t));
        const double end = double(mov::trackTimeDuration(t));
        track(i)->setText(tracksync::OffsetText(Globals::timescaleTOunit(offset, Globals::offsetunit)));
        const bool total = durbevel(1)->Value();
        const double shown = total ? end : end - Globals::emTracksOriginalDuration(i) - offset;
        dur(i)->setText(
            tracksync::DurationText(Globals::timescaleTOunit(shown, Globals::offsetunit), !total));
        trackbutton(i)->SetValue(Globals::emTracksArmed(i));
        fw::YieldToOtherThreads();
    }
}

int Con::drawdur(bool shown) {
    KvlPrefsManager::SetPref(QStringLiteral("ControllerShowDurations"), shown);
    text2_->setVisible(shown);
    for (int i = 1; i <= usedColumns(); ++i) {
        dur(i)->setVisible(shown);
        fw::YieldToOtherThreads();
    }
    durbevels_[0]->setVisible(shown);
    durbevels_[1]->setVisible(shown);
    arrows2_->setVisible(shown);
    return shown ? 1 : -1;
}
