#pragma once
// The volume keys. Up raises both players by 16 until the windowed one is at full volume (256),
// then boosts every sound track of the movie: by 32 below 256, by 128 from 256 on. Down takes
// back the last boost of each boosted track exactly, and lowers the players by 16 only when no
// boost is left. Each track's volume from before its first boost is kept, so that it can be put
// back exactly before the movie is saved.

#include <cstdint>
#include <map>
#include <vector>

namespace movie {

// The boosts of one sound track since its volume was last restored.
struct TrackBoost {
    int original = 0;
    std::vector<int> steps;
};
// By track ID, so that adding or removing tracks does not mix them up.
using BoostRecord = std::map<uint32_t, TrackBoost>;

struct SoundTrackLevel {
    uint32_t trackId = 0;
    int volume = 0;  // 256 is normal
};

struct VolumeLevels {
    int player1 = 0, player2 = 0;  // 0 to 256
    std::vector<SoundTrackLevel> tracks;
};

void VolumeUp(VolumeLevels& levels, BoostRecord& boosts);
void VolumeDown(VolumeLevels& levels, BoostRecord& boosts);
// Every boosted track back to its volume from before its first boost; the record is emptied.
void RestoreTrackVolumes(VolumeLevels& levels, BoostRecord& boosts);

}  // namespace movie
