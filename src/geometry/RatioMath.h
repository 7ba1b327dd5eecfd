#pragma once
// The arithmetic of the "Change Ratio" window: ratio texts, the six ratio presets, the side
// derived from a locked one, the locks, the limits of a track size and the multiple-of-4
// suggestion. Sizes are whole pixels; a track side holds 1 to 32767 of them (16.16 fixed point).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace geometry {

inline constexpr int32_t MaxSide = 32767;

struct Size {
    int32_t width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// A side the track can take: 1 to 32767 pixels.
bool IsValidSide(double side);
bool IsValidSize(Size size);

// The ratio width / height as shown: held in single precision, rounded to hundredths, in the
// shortest decimal form ("1.78", "1.25", "2"). Nothing when a side is 0.
std::optional<std::string> RatioText(int32_t width, int32_t height);
// A ratio the user typed, for display: rounded to hundredths, shortest form.
std::string RatioDisplay(double ratio);
// A typed ratio that can be applied: finite and above 0.
bool IsUsableRatio(double ratio);

struct RatioPreset {
    const char* exact;  // the value applied, read as a decimal number
    const char* shown;  // the value written into the ratio field
    const char* description;
};
// The six rows of the ratio pop-up; 16:9 and 5:3 show their values cut to two decimals (1.77,
// 1.66), as the crop window's presets do, where a computed ratio shows them rounded.
const std::array<RatioPreset, 6>& RatioPresets();
// The pop-up's row: the shown value followed by the description.
std::string RatioPresetRow(const RatioPreset& preset);

enum class Side { Width = 1, Height = 2 };

// The unlocked side for a ratio: the height Round(width / ratio) when the width is locked, the
// width Round(ratio × height) when the height is. Nothing for an unusable ratio or a result
// outside the sides a track can take.
std::optional<int32_t> DerivedSide(Side locked, double lockedValue, double ratio);

// At most one side locked. The ratio field and pop-up are enabled while one is.
class Locks {
  public:
    bool locked(Side side) const { return side == Side::Width ? width_ : height_; }
    bool ratioEnabled() const { return width_ || height_; }
    // Toggles the side; locking it unlocks the other.
    void toggle(Side side);
    // The locked side, if any.
    std::optional<Side> lockedSide() const;

  private:
    bool width_ = false, height_ = false;
};

// A size whose sides are not both non-zero multiples of 4 gets a suggestion that is; nothing
// for a size that already is one.
std::optional<Size> MultipleOf4Suggestion(Size size);

}  // namespace geometry
