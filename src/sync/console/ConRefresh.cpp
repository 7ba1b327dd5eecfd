// The console's columns from the movie: offsets and durations in the current unit, relative or
// total, and the armed flags; and the showing of the duration row.

#include "state/Globals.h"
#include "state/SyncreadyPause.h"
#include "platform/fw/Application.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/Readouts.h"
#include "sync/console/Con.h"

void Con::offsetrefresh() {
    // The fields' own handlers apply nothing while their texts are written here. The texts show
    // what the movie holds, so leaving a field afterwards commits nothing.
    const movie::SyncreadyPause pause;
    for (int i = 1; i <= usedColumns(); ++i) {
        track(i)->SetAcceptedText(tracksync::OffsetEntry(i));
        dur(i)->SetAcceptedText(tracksync::DurationEntry(i, durbevel(1)->Value()));
        // Long values (eight-digit time-scale units) take narrower letters to show whole.
        console::FitText(*track(i));
        console::FitText(*dur(i));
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
