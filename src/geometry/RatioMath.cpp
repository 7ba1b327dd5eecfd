/*
 * Does the pure arithmetic behind the window, touching no controls and no movie. Ratios and sides
 * are tested as doubles and narrowed to whole pixels only once they are known to fit. An optional
 * result is empty when there is no value to give, so callers must test it before use.
 */
#include "geometry/RatioMath.h"

#include <cmath>

#include "controls/NumericText.h"

namespace geometry {

// Takes a double so that a computed side can be tested before it is narrowed; infinity and NaN
// fail.
bool IsValidSide(double side) {
    return std::isfinite(side) && side >= 1 && side <= MaxSide;
}

bool IsValidSize(Size size) {
    return IsValidSide(size.width) && IsValidSide(size.height);
}

std::string RatioDisplay(double ratio) {
    return controls::Str(std::round(ratio * 100) / 100);
}

std::optional<std::string> RatioText(int32_t width, int32_t height) {
    if (width == 0 || height == 0)
        return std::nullopt;
    // Converted to double first so that the division keeps its fraction: 1920 by 1080 gives
    // 1.7777…, shown as 1.78.
    const float ratio = float(double(width) / double(height));
    return RatioDisplay(double(ratio));
}

bool IsUsableRatio(double ratio) {
    return std::isfinite(ratio) && ratio > 0;
}

const std::array<RatioPreset, 6>& RatioPresets() {
    // The exact text matters for the result: a locked width of 640 gives a height of 360 with
    // 1.777…, but 362 with the shown 1.77.
    static const std::array<RatioPreset, 6> presets{{
        {"1.25", "1.25", "   (5:4 DV)"},
        {"1.333333333333333333333", "1.33", "   (4:3 TV)"},
        {"1.666666666666666666666", "1.66", ""},
        {"1.777777777777777777777", "1.77", "   (16:9 HDTV)"},
        {"1.85", "1.85", ""},
        {"2.35", "2.35", "   (CinemaScope)"},
    }};
    return presets;
}

std::string RatioPresetRow(const RatioPreset& preset) {
    return std::string(preset.shown) + preset.description;
}

std::optional<int32_t> DerivedSide(Side locked, double lockedValue, double ratio) {
    if (!IsUsableRatio(ratio) || !std::isfinite(lockedValue))
        return std::nullopt;
    // Rounding comes before the range test, so 0.4 becomes 0 and is refused while 0.5 becomes 1
    // and passes. The test also stops an overflowing quotient from reaching the cast.
    const double side = std::round(locked == Side::Width ? lockedValue / ratio : ratio * lockedValue);
    if (!IsValidSide(side))
        return std::nullopt;
    return int32_t(side);
}

void Locks::toggle(Side side) {
    bool& mine = side == Side::Width ? width_ : height_;
    bool& other = side == Side::Width ? height_ : width_;
    mine = !mine;
    // Only locking touches the other side; unlocking leaves both free.
    if (mine)
        other = false;
}

std::optional<Side> Locks::lockedSide() const {
    if (width_)
        return Side::Width;
    if (height_)
        return Side::Height;
    return std::nullopt;
}

std::optional<Size> MultipleOf4Suggestion(Size size) {
    const auto by4 = [](int32_t v) { return v % 4 == 0; };
    const auto nearest4 = [](double v) { return int32_t(std::round(v / 4) * 4); };
    const int32_t w = size.width, h = size.height;
    if (w != 0 && h != 0 && by4(w) && by4(h))
        return std::nullopt;
    Size s;
    if (by4(w)) {
        s = {w, nearest4(h)};
    } else if (by4(h)) {
        // One side already fits and stays as it is: 641 by 480 becomes 640 by 480.
        s = {nearest4(w), h};
    } else {
        // The height is rounded first and the width follows from the old ratio, to limit
        // distortion: 637 by 359 gives 360, then 638.8, then 640. The height can't be 0 here,
        // since 0 counts as a multiple of 4.
        s.height = nearest4(h);
        const float ratio = float(double(w) / double(h));
        s.width = nearest4(double(ratio) * s.height);
    }
    // A side of 0 or 1 rounds to 0, which no track can take, so 4 is the least suggested.
    if (s.width == 0)
        s.width = 4;
    if (s.height == 0)
        s.height = 4;
    return s;
}

}  // namespace geometry
