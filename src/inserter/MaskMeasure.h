#pragma once
// Where the visible picture of a cropped movie lies: the box of the dark (visible) pixels of
// its first video track's clip mask.

#include <cstdint>

#include "platform/mov/ClipMask.h"

namespace inserter {

struct MaskBox {
    int32_t x = 0, y = 0;           // first column and row holding a visible pixel
    int32_t width = 0, height = 0;  // up to the last such column and row; 0 when none is visible
    bool operator==(const MaskBox&) const = default;
};

// A mask pixel of these components counts as dark (visible): each at most 126.
bool IsDark(int red, int green, int blue);

MaskBox MeasureMask(const mov::Bitmap& mask);

}  // namespace inserter
