/*
 * Finds the smallest box around the set pixels of a mask in one pass over all of them.
 */
#include "inserter/MaskMeasure.h"

#include <algorithm>

namespace inserter {

bool IsDark(int red, int green, int blue) {
    return red <= 126 && green <= 126 && blue <= 126;
}

MaskBox MeasureMask(const mov::Bitmap& mask) {
    // The edges start beyond the opposite sides, so the first set pixel replaces all four; right
    // stays -1 when there is none.
    int32_t left = mask.width, top = mask.height, right = -1, bottom = -1;
    for (int32_t y = 0; y < mask.height; ++y)
        for (int32_t x = 0; x < mask.width; ++x)
            if (mask.at(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // Both edges are included: columns 3 to 10 make a width of 8.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace inserter
