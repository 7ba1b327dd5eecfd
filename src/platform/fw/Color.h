#pragma once
// Colours from red, green and blue (0 to 255) or from hue, saturation and value (0 to 1).

#include <QColor>
#include <cstdint>

namespace fw {

struct Color {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    // Values outside 0 to 255 are clamped.
    static Color RGB(int red, int green, int blue);
    // Each of hue, saturation and value from 0 to 1; a hue of 1 is the same as 0.
    static Color HSV(double hue, double saturation, double value);
    static Color FromQColor(const QColor& color);

    double Hue() const;
    double Saturation() const;
    double Value() const;
    QColor ToQColor() const { return QColor(Red, Green, Blue); }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace fw
