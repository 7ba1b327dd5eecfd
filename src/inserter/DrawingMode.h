#pragma once
// How the text track is drawn over the picture: opaque, blended or with a transparent box.

#include <cstdint>

#include "platform/fw/Color.h"
#include "platform/mov/Model.h"

namespace inserter {

struct DrawingMode {
    uint16_t mode = 0;
    mov::RGBColor colour;
    bool operator==(const DrawingMode&) const = default;
};

// A colour of the window (8 bits a channel) as the media library keeps it (16 bits).
mov::RGBColor DeepColour(fw::Color colour);

// Mode 1 blends with the grey of the level (32 a step, 8 the strongest, kept in the channel's
// range); mode 2 keys out the background; any other draws the box fully.
DrawingMode DrawingModeOf(int32_t transparencyMode, int32_t blendLevel, fw::Color background);

}  // namespace inserter
