#pragma once
// The arithmetic of a relative offset change, on plain numbers: offsets in movie time-scale
// units, one entry a track in track order.

#include <cstdint>
#include <vector>

namespace tracksync {

// Moves every armed track by d against the tracks that are not armed, judging each armed track
// in track order by the offset it has at its turn: one that would go below 0 stays where it is
// and every other track moves by -d instead. No offset ever goes below 0. `armed` may be
// shorter than `offsets`; missing flags are False.
void ShiftArmed(std::vector<int64_t>& offsets, const std::vector<bool>& armed, int64_t d);

// Moves every track earlier by the smallest offset, so that the earliest track starts at 0.
void RemoveLeadingGap(std::vector<int64_t>& offsets);

}  // namespace tracksync
