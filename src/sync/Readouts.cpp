/*
 * Builds the one-line readouts by reading each track's times from the movie, converting them to
 * the current unit, formatting them and padding them into columns. The times are read on each
 * call, so nothing here needs refreshing after an edit.
 */
#include "sync/Readouts.h"

#include "state/Globals.h"
#include "prefs/KvlPrefsManager.h"
#include "sync/TrackTimes.h"

namespace tracksync {

bool TotalDurationsShown() {
    return KvlPrefsManager::GetPref(QStringLiteral("ControllerShowsRelativeOrTotal"))
               .toText()
               .compare(QStringLiteral("Total"), Qt::CaseInsensitive) == 0;
}

QString OffsetEntry(int32_t track) {
    return OffsetText(Globals::timescaleTOunit(double(TrackStart(track)), Globals::offsetunit));
}

QString DurationEntry(int32_t track, bool total) {
    const double end = double(TrackEnd(track));
    // The end includes the offset, so the start is taken off as well: end 1100, start 100 and
    // reference 900 give a change of +100.
    const double shown =
        total ? end : end - Globals::emTracksOriginalDuration(track) - double(TrackStart(track));
    return DurationText(Globals::timescaleTOunit(shown, Globals::offsetunit), !total);
}

Notice OffsetReadout() {
    QString line;
    for (int32_t n = 1; n <= TrackCount(); ++n)
        line += PadEntry(OffsetEntry(n));
    // Trimming drops the padding before the first entry; the spacing between entries stays.
    return {QStringLiteral("Offset:"), line.trimmed(), NoticeType::Offsets};
}

Notice DurationReadout(bool total) {
    QString line;
    for (int32_t n = 1; n <= TrackCount(); ++n)
        line += PadEntry(DurationEntry(n, total));
    return {QStringLiteral("Duration:"), line.trimmed(), NoticeType::Durations};
}

}  // namespace tracksync
