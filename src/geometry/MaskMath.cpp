/*
 * Resamples clip masks and scales track sizes, keeping no state between calls.
 */
#include "geometry/MaskMath.h"

#include <algorithm>
#include <cmath>

namespace geometry {

mov::Bitmap StretchMask(const mov::Bitmap& mask, int32_t width, int32_t height) {
    mov::Bitmap out(std::max(width, 0), std::max(height, 0));
    if (mask.width <= 0 || mask.height <= 0)
        return out;
    std::vector<int32_t> columns(size_t(out.width));
    // Source columns are worked out once and reused for every row. Doubling both sides keeps the
    // half-pixel centre in integers: shrinking 4 columns to 2 reads columns 1 and 3.
    for (int32_t x = 0; x < out.width; ++x)
        columns[size_t(x)] = int32_t((int64_t(x) * 2 + 1) * mask.width / (int64_t(out.width) * 2));
    for (int32_t y = 0; y < out.height; ++y) {
        const int32_t from = int32_t((int64_t(y) * 2 + 1) * mask.height / (int64_t(out.height) * 2));
        for (int32_t x = 0; x < out.width; ++x)
            out.set(x, y, mask.at(columns[size_t(x)], from));
    }
    return out;
}

std::optional<Size> ScaledTrackSize(double presentWidth, double presentHeight, Size visible, Size typed) {
    if (visible.width <= 0 || visible.height <= 0)
        return std::nullopt;
    // A track 640 wide that shows 480 needs 320 to show a typed 240.
    const double width = std::round(presentWidth / visible.width * typed.width);
    const double height = std::round(presentHeight / visible.height * typed.height);
    if (!IsValidSide(width) || !IsValidSide(height))
        return std::nullopt;
    return Size{int32_t(width), int32_t(height)};
}

}  // namespace geometry
