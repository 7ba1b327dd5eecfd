#pragma once
// The arithmetic of the "Crop Movie" window: the four crop amounts and their limits, the seven
// aspect presets, the box the amounts keep and the size texts.

#include <array>
#include <cstdint>
#include <string>

#include "geometry/MaskMath.h"

namespace geometry {

// Amounts in pixels cut from each edge, by index: 0 top, 1 bottom, 2 left, 3 right.
enum CropEdge { Top = 0, Bottom = 1, Left = 2, Right = 3 };
using CropAmounts = std::array<int32_t, 4>;

// The edge across the picture from this one.
int OppositeEdge(int edge);

// The amount brought within the limits: at least 0, and at least one pixel left between it and
// the opposite amount on a picture width x height. The opposite amount is taken as it stands.
int32_t CheckValid(int edge, int32_t amount, const CropAmounts& amounts, int32_t width, int32_t height);

struct CropPreset {
    const char* text;
    float factor;  // width / height
    bool topLine;  // the kept band moves up by 11.75 % of the height
};
const std::array<CropPreset, 7>& CropPresets();

// The amounts that crop a width x height picture to the preset's aspect: the long axis loses
// the difference, half of it (rounded) on the first side and the rest on the other, so that
// exactly the preset's size stays. The top line then moves up as far as the top amount allows.
// Every amount passes CheckValid.
CropAmounts PresetAmounts(int row, int32_t width, int32_t height);

// The box the amounts keep on a width x height picture.
Box KeptBox(const CropAmounts& amounts, int32_t width, int32_t height);

// "640 x 480   (1:1.33)": the size and its ratio with one or two decimals; the ratio part
// reads "(1:0.0)" for a height of 0.
std::string DimensionText(int32_t width, int32_t height);

}  // namespace geometry
