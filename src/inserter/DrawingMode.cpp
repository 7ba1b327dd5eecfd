/*
 * Turns the transparency choice into a graphics mode and the 16-bit colour that goes with it.
 */
#include "inserter/DrawingMode.h"

#include <algorithm>

#include "platform/mov/TextMedia.h"

namespace inserter {

// 257 spreads 8 bits over the full 16: 255 becomes 65535, where a factor of 256 would stop at
// 65280.
mov::RGBColor DeepColour(fw::Color c) {
    return {uint16_t(c.Red * 257), uint16_t(c.Green * 257), uint16_t(c.Blue * 257)};
}

DrawingMode DrawingModeOf(int32_t transparencyMode, int32_t blendLevel, fw::Color background) {
    if (transparencyMode == 1) {
        // Level 4 gives 128; level 8 would give 256, one above the channel's range, and is cut to
        // 255.
        const int grey = std::clamp(32 * blendLevel, 0, 255);
        return {mov::graphicsBlend, DeepColour(fw::Color::RGB(grey, grey, grey))};
    }
    if (transparencyMode == 2)
        return {mov::graphicsTransparent, DeepColour(background)};
    return {mov::graphicsBlend, DeepColour(fw::Color::RGB(255, 255, 255))};
}

}  // namespace inserter
