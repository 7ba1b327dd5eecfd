#pragma once
// The full-screen readouts that stand in for the hidden sync console: the offsets or the
// durations of all tracks in the current unit, on one line for the notice overlay. The entry
// texts are those the console's fields show.

#include <QString>
#include <cstdint>

#include "sync/EntryTexts.h"
#include "sync/Notice.h"

namespace tracksync {

// The preference ControllerShowsRelativeOrTotal names the total view, as a console's "Total"
// button does when it opens.
bool TotalDurationsShown();

// Track `track`'s offset and duration in the current unit, as the console's fields show them:
// the duration as the end counted from the start of the movie (`total`) or as the change of
// the track's length against its reference duration.
QString OffsetEntry(int32_t track);
QString DurationEntry(int32_t track, bool total);

// The offsets of every track, in track order.
Notice OffsetReadout();
// The durations of every track, totals or changes against the reference durations.
Notice DurationReadout(bool total);

}  // namespace tracksync
