#pragma once
// Draws the step indicator: the face picture (white when released, black when pressed)
// stretched to the control, recoloured pixel by pixel with the hue and saturation of the tint
// and the face's own brightness, and cut out by the mask picture (black shows the face, white
// hides it). A picture that could not be read is replaced by a plain one: a flat face and a
// round mask, so the indicator is still drawn as a tinted disc.

#include <QColor>
#include <QImage>
#include <QString>

namespace controls {

struct DimplePictures {
    QImage white;  // face when not pressed
    QImage black;  // face when pressed
    QImage mask;   // outline

    // Reads the pictures that are still missing from the folder; those that cannot be read
    // stay null and are tried again on the next call.
    void loadMissing(const QString& folder);
};

// The colour of a face pixel under the tint: hue and saturation of the tint, value of the
// pixel; a disabled indicator takes 0.4 of the saturation and 1.2 times the value (at most 1).
QColor TintedPixel(QColor pixel, QColor tint, bool enabled);

QImage PaintDimple(QSize size, const DimplePictures& pictures, bool pressed, bool enabled, QColor tint);

}  // namespace controls
