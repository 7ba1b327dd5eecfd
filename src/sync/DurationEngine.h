#pragma once
// The duration engine: changes where tracks of the movie under edit end without moving where
// they begin, by scaling the track's segment so that its media plays faster or slower to fill
// the new length. Amounts and values are in the offset unit (Globals.offsetunit). Every change
// marks the movie changed; the sync console and the movie window are not redrawn here.

#include <cstdint>

namespace tracksync {

// Scales track `track` (from 1) so that it ends at `newEnd` (movie time-scale units from the
// start of the movie) and enables it. An end at or before the track's start, or beyond
// MaxTrackTime, leaves the segment as it was (the track is enabled all the same).
void ScaleTrackToEnd(int64_t newEnd, int32_t track);

// Moves the end of every armed track by `amount` (positive: later). Does nothing at all while
// editing is not allowed, and says so in a message box when no track is armed; true when it
// ran. Refreshes the information window when it ran.
bool MoveArmedEnds(float amount);

// Sets the end of `track` to `value`, counted from the start of the movie, and refreshes the
// information window. Editing need not be allowed and the track need not be armed.
void SetTrackEnd(float value, int32_t track);

}  // namespace tracksync
