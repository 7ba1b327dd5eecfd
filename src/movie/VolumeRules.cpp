/*
 * Applies one press of a volume key to plain numbers that the caller passes in and reads back.
 * VolumeUp logs each track's step in the boost record, VolumeDown pops those steps before it
 * touches the players, and RestoreTrackVolumes undoes them at once, so the same record must go to
 * all three.
 */
#include "movie/VolumeRules.h"

#include <algorithm>

namespace movie {
namespace {

constexpr int FullVolume = 256;
constexpr int PlayerStep = 16;
// A track's volume is stored in 16 bits.
constexpr int MaxTrackVolume = 32767;

int PlayerVolume(int value) {
    return std::clamp(value, 0, FullVolume);
}

}  // namespace

void VolumeUp(VolumeLevels& levels, BoostRecord& boosts) {
    if (levels.player1 < FullVolume) {
        levels.player1 = PlayerVolume(levels.player1 + PlayerStep);
        levels.player2 = PlayerVolume(levels.player2 + PlayerStep);
        return;
    }
    for (SoundTrackLevel& track : levels.tracks) {
        const int step = track.volume < FullVolume ? 32 : 128;
        // A track that would pass the limit is left as it is and logs no step: at 32700, 32700 +
        // 128 = 32828 is too much, so Down has nothing to take back for this press.
        if (track.volume + step > MaxTrackVolume)
            continue;
        auto [entry, first] = boosts.try_emplace(track.trackId);
        if (first || entry->second.steps.empty())
            entry->second.original = track.volume;
        entry->second.steps.push_back(step);
        track.volume += step;
    }
}

void VolumeDown(VolumeLevels& levels, BoostRecord& boosts) {
    bool boosted = false;
    for (SoundTrackLevel& track : levels.tracks) {
        const auto entry = boosts.find(track.trackId);
        if (entry == boosts.end() || entry->second.steps.empty())
            continue;
        boosted = true;
        TrackBoost& boost = entry->second;
        track.volume -= boost.steps.back();
        boost.steps.pop_back();
        if (boost.steps.empty()) {
            // The stored original has the last word, even if the volume was changed elsewhere
            // between presses. Erasing the entry lets the next boost record a new original.
            track.volume = boost.original;
            boosts.erase(entry);
        }
    }
    if (boosted)
        return;
    levels.player1 = PlayerVolume(levels.player1 - PlayerStep);
    levels.player2 = PlayerVolume(levels.player2 - PlayerStep);
}

void RestoreTrackVolumes(VolumeLevels& levels, BoostRecord& boosts) {
    for (SoundTrackLevel& track : levels.tracks)
        if (const auto entry = boosts.find(track.trackId); entry != boosts.end())
            track.volume = entry->second.original;
    boosts.clear();
}

}  // namespace movie
