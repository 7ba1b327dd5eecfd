#pragma once
// The offset engine: moves the tracks of the movie under edit in time against each other.
// Amounts and values are in the offset unit (Globals.offsetunit) and are turned into whole
// movie time-scale units once per call. Every change marks the movie changed; the players read
// the movie afresh, so a playing movie follows at once. The sync console is not redrawn here.

#include <cstdint>
#include <optional>

namespace tracksync {

// The offset that `value` in the offset unit stands for, or nothing when no track can have it:
// negative, beyond MaxTrackTime, or not a finite number.
std::optional<int64_t> OffsetFor(double value);

// Moves every armed track by `amount` (positive: later) against the tracks that are not armed,
// then brings the earliest track to 0; no offset ever goes below 0. Does nothing at all while
// editing is not allowed, and says so in a message box when no track is armed. A change that
// would take an offset beyond MaxTrackTime, or an amount that cannot be converted, changes
// nothing. Refreshes the information window when it ran.
void ShiftArmedOffsets(double amount);

// Sets the offset of `track` (from 1) to `value` while editing is allowed; no other track moves
// and a gap before the earliest track stays until the next relative change. A value OffsetFor
// refuses or a track the movie lacks changes nothing. Refreshes the information window in
// every case.
void SetTrackOffsetTo(double value, int32_t track);

}  // namespace tracksync
