#pragma once
// A sound track's volume, 8.8 fixed point: 256 is normal, above amplifies, 0 is silent.

#include <cstdint>

#include "platform/mov/Model.h"

namespace mov {

inline int16_t trackVolume(const Track& track) {
    return track.header.volume;
}
inline void setTrackVolume(Track& track, int16_t volume) {
    track.header.volume = volume;
}

}  // namespace mov
