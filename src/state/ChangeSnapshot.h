#pragma once
// Whether the movie under edit has unsaved changes: a snapshot of its structure (time scale,
// duration, track count, base size, each track's offset and duration) taken at opening and
// after a save as a reference movie, and a flag that every editing operation sets, which
// also catches the changes the snapshot cannot see (crops, matrices, layers, enabled tracks).

#include <cstdint>
#include <vector>

namespace Globals {

inline int32_t Changes_MovieTimeScale = 0;
inline double Changes_MovieDuration = 0;
inline int32_t Changes_MovieTrackCount = 0;
inline int32_t Changes_MovieBaseHeight = 0;
inline int32_t Changes_MovieBaseWidth = 0;
// From index 1; index 0 is never written.
inline std::vector<int32_t> Changes_TrackOffset;
inline std::vector<int32_t> Changes_TrackTimeDuration;
// Set by every editing operation; cleared by a new snapshot.
inline bool Changes_Edited = false;

// Records the snapshot of Globals.em and clears the edit flag.
void Changes_SaveOriginalValues();
// Marks the movie under edit as changed.
void Changes_MarkEdited();
// True when the movie was edited since the snapshot or differs from it.
bool Changes_Made();

}  // namespace Globals
