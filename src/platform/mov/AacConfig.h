#pragma once
// What an MPEG-4 audio sound description ('mp4a') says of its channels in its decoder
// configuration (the AudioSpecificConfig in 'esds'). That configuration is what the decoder
// follows; the description's own channel field may say otherwise (2 for a mono stream).

#include <cstdint>

#include "platform/mov/Model.h"

namespace mov {

// The channels of the AudioSpecificConfig in the description's 'esds' (directly after the
// fixed part or inside 'wave'); 0 when it has none, names none, or is damaged.
int32_t aacConfigChannels(const SampleDescription& description);
// The same of the AudioSpecificConfig itself.
int32_t audioSpecificConfigChannels(const Bytes& config);

}  // namespace mov
