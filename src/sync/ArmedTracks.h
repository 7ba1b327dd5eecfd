#pragma once
// The armed tracks of the movie under edit, as the operations on them see them.

#include <cstdint>
#include <vector>

namespace tracksync {

// The armed flags of tracks 1 to the track count, track 1 first.
std::vector<bool> ArmedFlags();
int32_t ArmedTrackCount();

// Whether an operation on the armed tracks may run: editing is allowed and a track is armed.
// Without an armed track (while editing is allowed) it says so in a message box.
bool ReadyForArmedEdit();

}  // namespace tracksync
