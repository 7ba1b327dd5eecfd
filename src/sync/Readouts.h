#pragma once
// The full-screen readouts that stand in for the hidden sync console: the offsets or the
// durations of all tracks in the current unit, on one line for the notice overlay. The entry
// texts are those the console's fields show.

#include <QString>

#include "sync/EntryTexts.h"
#include "sync/Notice.h"

namespace tracksync {


// Whether durations are shown as ends counted from the start of the movie rather than as the
// change of each track's length: the console's "Total" button, which follows the preference
// ControllerShowsRelativeOrTotal.
bool TotalDurationsShown();

// The offsets of every track, in track order.
Notice OffsetReadout();
// The durations of every track, totals or changes against the reference durations.
Notice DurationReadout(bool total);

}  // namespace tracksync
