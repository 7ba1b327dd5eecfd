/*
 * Does the crop arithmetic in whole pixels, without touching a movie or a window. PresetAmounts
 * turns a preset row into four edge amounts, passing them through CheckValid before returning
 * them, and KeptBox turns amounts into box coordinates. The amounts are indexed by CropEdge
 * throughout, so the numbering of the edges is part of the arithmetic.
 */
#include "geometry/CropMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace geometry {

int OppositeEdge(int edge) {
    // Flipping the lowest bit pairs 0 with 1 and 2 with 3; this holds only while opposite edges
    // keep these neighbouring numbers.
    return edge ^ 1;
}

int32_t CheckValid(int edge, int32_t amount, const CropAmounts& amounts, int32_t width, int32_t height) {
    if (amount < 0)
        amount = 0;
    const int64_t size = edge == Top || edge == Bottom ? height : width;
    // With a height of 480 and 100 cut at the bottom, the room is 380, so a top amount of 400
    // becomes 379. When the opposite amount leaves no room at all, the result is 0.
    const int64_t room = size - amounts[size_t(OppositeEdge(edge))];
    if (amount >= room)
        amount = int32_t(std::max<int64_t>(room - 1, 0));
    return amount;
}

const std::array<CropPreset, 7>& CropPresets() {
    static const std::array<CropPreset, 7> presets{{
        {"1.25 (5:4 DV)", 1.25f, false},
        {"1.33 (4:3 TV)", 4.0f / 3.0f, false},
        {"1.66", 5.0f / 3.0f, false},
        {"1.77 (16:9 HDTV)", 16.0f / 9.0f, false},
        {"1.85", 1.85f, false},
        {"2.35 (CinemaScope) Common Center", 2.35f, false},
        {"2.35 (CinemaScope) Common Top Line", 2.35f, true},
    }};
    return presets;
}

CropAmounts PresetAmounts(int row, int32_t width, int32_t height) {
    CropAmounts amounts{};
    if (row < 0 || row >= int(CropPresets().size()) || width <= 0 || height <= 0)
        return amounts;
    const CropPreset& preset = CropPresets()[size_t(row)];
    const double factor = preset.factor;
    const auto split = [&](int first, int second, int32_t difference) {
        // The second side takes the remainder instead of being rounded itself, so the two always
        // add up: 13 splits into 7 and 6.
        amounts[size_t(first)] = int32_t(std::round(difference / 2.0));
        amounts[size_t(second)] = difference - amounts[size_t(first)];
    };
    // Compared as float because the factor is one: 1280 x 720 then equals the 16:9 preset exactly
    // and loses nothing.
    if (float(double(width) / double(height)) < preset.factor) {
        const int32_t kept = std::clamp(int32_t(std::round(width / factor)), 1, height);
        split(Top, Bottom, height - kept);
    } else {
        const int32_t kept = std::clamp(int32_t(std::round(height * factor)), 1, width);
        split(Left, Right, width - kept);
    }
    if (preset.topLine) {
        // For 640 x 480 at 2.35, 272 rows stay and each side loses 104; the shift is 56, giving 48
        // at the top and 160 at the bottom.
        const int32_t shift = std::min(int32_t(height * 0.1175), amounts[Top]);
        amounts[Top] -= shift;
        amounts[Bottom] += shift;
    }
    for (int edge : {Top, Bottom, Left, Right})
        amounts[size_t(edge)] = CheckValid(edge, amounts[size_t(edge)], amounts, width, height);
    return amounts;
}

Box KeptBox(const CropAmounts& amounts, int32_t width, int32_t height) {
    return {amounts[Left], amounts[Top], width - amounts[Right], height - amounts[Bottom]};
}

std::string DimensionText(int32_t width, int32_t height) {
    const double ratio = height != 0 ? std::round(double(width) / height * 100) / 100 : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", ratio);
    std::string r = digits;
    if (r.size() > 1 && r.back() == '0')
        r.pop_back();  // "###0.0#": the second decimal only when it is not 0
    return std::to_string(width) + " x " + std::to_string(height) + "   (1:" + r + ")";
}

}  // namespace geometry
