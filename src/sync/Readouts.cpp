#include "sync/Readouts.h"

#include <cmath>

#include "state/Globals.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/TrackTimes.h"

namespace tracksync {
bool TotalDurationsShown() {
    return KvlPrefsManager::GetPref(QStringLiteral("ControllerShowsRelativeOrTotal"))
               .toText()
               .compare(QStringLiteral("Total"), Qt::CaseInsensitive) == 0;
}

Notice OffsetReadout() {
    QString line;
    for (int32_t n = 1; n <= TrackCount(); ++n)
        line += PadEntry(OffsetText(Globals::timescaleTOunit(double(TrackStart(n)), Globals::offsetunit)));
    return {QStringLiteral("Offset:"), line.trimmed(), NoticeType::Offsets};
}

Notice DurationReadout(bool total) {
    QString line;
    for (int32_t n = 1; n <= TrackCount(); ++n) {
        const double end = double(TrackEnd(n));
        const double shown = total ? end : end - Globals::emTracksOriginalDuration(n) - double(TrackStart(n));
        line += PadEntry(DurationText(Globals::timescaleTOunit(shown, Globals::offsetunit), !total));
    }
    return {QStringLiteral("Duration:"), line.trimmed(), NoticeType::Durations};
}

}  // namespace tracksync
