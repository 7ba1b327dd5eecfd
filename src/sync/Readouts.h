#pragma once
// The full-screen readouts that stand in for the hidden sync console: the offsets or the
// durations of all tracks in the current unit, on one line for the notice overlay. The entry
// texts are those the console's fields show.

#include <QString>

#include "sync/Notice.h"

namespace tracksync {

// An offset in the unit as plain decimal text: 12, 12.5, 0.5.
QString OffsetText(float value);
// A duration in the unit with one decimal digit, no zero before the point and a final ".0"
// cut: 250, .5, 12.5, and with `sign` a "+" before a value that is not negative: +, +2, -.5.
// The decimal separator is always a point.
QString DurationText(double value, bool sign);
// An entry of the readout line: right-aligned in five characters with at least two spaces
// before it, "  ???" for an empty text.
QString PadEntry(const QString& text);

// Whether durations are shown as ends counted from the start of the movie rather than as the
// change of each track's length: the console's "Total" button, which follows the preference
// ControllerShowsRelativeOrTotal.
bool TotalDurationsShown();

// The offsets of every track, in track order.
Notice OffsetReadout();
// The durations of every track, totals or changes against the reference durations.
Notice DurationReadout(bool total);

}  // namespace tracksync
