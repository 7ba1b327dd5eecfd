#pragma once
// The duration engine: changes where tracks of the movie under edit end without moving where
// they begin, by scaling the track's segment so that its media plays faster or slower to fill
// the new length. Amounts and values are in the offset unit (Globals.offsetunit). Every change
// marks the movie changed; a track keeps its enabled state. The sync console and the movie
// window are not redrawn here.

#include <cstdint>
#include <optional>

namespace tracksync {

// The end (movie time-scale units from the start of the movie) that `value` in the offset unit
// gives track `track`, or nothing when the track cannot end there: at or before its start,
// beyond MaxTrackTime, not a finite number, or a track the movie lacks.
std::optional<int64_t> EndFor(double value, int32_t track);
// The end that a change of `change` in the offset unit of the track's length against its
// reference duration gives it: its offset plus its reference duration plus the change, the
// base the console's relative view shows. Nothing as for EndFor.
std::optional<int64_t> EndForChange(double change, int32_t track);

// Scales track `track` (from 1) so that it ends at `newEnd`; true when it did. An end EndFor
// would refuse changes nothing. When the media library refuses the new length, a message names
// the track and nothing changes.
bool ScaleTrackToEnd(int64_t newEnd, int32_t track);

// Moves the end of every armed track by `amount` (positive: later). Does nothing at all while
// editing is not allowed, and says so in a message box when no track is armed. The step is
// refused whole when any armed track cannot take it; true when every armed track took it.
// Refreshes the information window when it did.
bool MoveArmedEnds(double amount);

// Sets the end of `track` to `value`, counted from the start of the movie, and refreshes the
// information window. Editing need not be allowed and the track need not be armed.
void SetTrackEnd(double value, int32_t track);

}  // namespace tracksync
