#pragma once
// What the three track windows do to the movie under edit (Globals.em), apart from their
// controls: import a track of another movie by reference, remove a track, change the speed of
// the whole movie. Each shows its own messages and brings the per-track state, the sync
// console, the movie window and the information window up to date.

#include <cstdint>

#include "platform/mov/Model.h"

namespace tracks {

// Imports track `n` (from 1; 0 does nothing) of `source` into the movie under edit, placed as
// it was in its source: from time 0 to the track's end.
void ImportIt(mov::Movie& source, int32_t n);

// Removes track `n` (from 1; 0 does nothing) of the movie under edit.
void DeleteIt(int32_t n);

// Scales every track of the movie under edit so that `frames` video frames play at `newfps`.
// False, after a message, when it was refused or failed; the movie is then as it was.
bool ChangeMovieDuration(int64_t frames, double newfps);

}  // namespace tracks
