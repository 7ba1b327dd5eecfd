#pragma once
// Byte sizes of sound chunks whose sample table counts audio frames rather than packets
// (uncompressed sound: one sample per frame, every duration 1). For such media the size table
// is not to be trusted; the sound description gives the bytes per frame.

#include <cstdint>
#include <optional>

#include "platform/mov/Model.h"

namespace mov {

struct SoundPacking {
    uint32_t framesPerPacket = 1;
    uint32_t bytesPerPacket = 0;
    // Bytes of `frames` frames, whole packets.
    uint64_t bytes(uint64_t frames) const {
        return (frames + framesPerPacket - 1) / framesPerPacket * bytesPerPacket;
    }
};

// The packing of description `descriptionIndex` (1-based) when the media is such sound.
std::optional<SoundPacking> soundPacking(const Media& media, uint32_t descriptionIndex);

}  // namespace mov
