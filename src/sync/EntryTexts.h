#pragma once
// The texts of the offset and duration entries, the same in the sync console's fields and in
// the full-screen readouts.

#include <QString>

namespace tracksync {

// An offset in the unit as plain decimal text: 12, 12.5, 0.5.
QString OffsetText(double value);
// A duration in the unit with one decimal digit, no zero before the point and a final ".0"
// cut: 250, .5, 12.5, and with `sign` a "+" before a value that is not negative: +, +2, -.5.
// The decimal separator is always a point.
QString DurationText(double value, bool sign);
// An entry of the readout line: right-aligned in five characters with at least two spaces
// before it, "  ???" for an empty text.
QString PadEntry(const QString& text);

}  // namespace tracksync
