/*
 * Builds colours from clamped components and leaves the hue, saturation and value arithmetic to
 * QColor, converting to and from it on each call.
 */
#include "platform/fw/Color.h"

#include <algorithm>
#include <cmath>

namespace fw {

Color Color::RGB(int red, int green, int blue) {
    auto clamp = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    return {clamp(red), clamp(green), clamp(blue)};
}

Color Color::HSV(double hue, double saturation, double value) {
    // Keeps the fractional part, so the hue wraps round instead of clamping: 1.25 becomes 0.25 and
    // -0.25 becomes 0.75.
    hue = hue - std::floor(hue);
    return FromQColor(QColor::fromHsvF(static_cast<float>(hue),
                                       static_cast<float>(std::clamp(saturation, 0.0, 1.0)),
                                       static_cast<float>(std::clamp(value, 0.0, 1.0))));
}

Color Color::FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

double Color::Hue() const {
    // Qt gives a hue of -1 for greys, which have none; they read as 0 here.
    return std::max(0.0, static_cast<double>(ToQColor().hsvHueF()));
}
double Color::Saturation() const {
    return ToQColor().hsvSaturationF();
}
double Color::Value() const {
    return ToQColor().valueF();
}

}  // namespace fw
