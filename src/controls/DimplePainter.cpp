#include "controls/DimplePainter.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

namespace controls {
namespace {
// The brightness of the plain faces that stand in for missing pictures.
constexpr float PlainWhiteFace = 1.0f;
constexpr float PlainBlackFace = 0.5f;

void LoadIfMissing(QImage& picture, const QDir& folder, const char* name) {
    if (picture.isNull())
        picture.load(folder.filePath(QString::fromLatin1(name)));
}

QImage Stretched(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Face(const QImage& picture, QSize size, float plainValue) {
    if (!picture.isNull())
        return Stretched(picture, size);
    QImage face(size, QImage::Format_ARGB32);
    face.fill(QColor::fromHsvF(0, 0, plainValue));
    return face;
}

QImage Mask(const QImage& picture, QSize size) {
    if (!picture.isNull())
        return Stretched(picture, size);
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(size)));
    return mask;
}
}  // namespace

void DimplePictures::loadMissing(const QString& folder) {
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    LoadIfMissing(white, dir, "DimpleRwWhite.png");
    LoadIfMissing(black, dir, "DimpleRwBlack.png");
    LoadIfMissing(mask, dir, "DimpleRwMask.png");
}

QColor TintedPixel(QColor pixel, QColor tint, bool enabled) {
    // A grey tint (black, the initial colour, included) has no hue of its own.
    const float hue = std::max(0.0f, tint.hsvHueF());
    float saturation = tint.hsvSaturationF();
    float value = pixel.valueF();
    if (!enabled) {
        saturation *= 0.4f;
        value = std::min(1.0f, value * 1.2f);
    }
    return QColor::fromHsvF(hue, saturation, value);
}

QImage PaintDimple(QSize size, const DimplePictures& pictures, bool pressed, bool enabled, QColor tint) {
    if (size.isEmpty())
        return {};
    QImage picture =
        pressed ? Face(pictures.black, size, PlainBlackFace) : Face(pictures.white, size, PlainWhiteFace);
    const QImage mask = Mask(pictures.mask, size);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* maskRow = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            QColor colour = TintedPixel(QColor::fromRgb(row[x]), tint, enabled);
            colour.setAlpha(255 - qGray(maskRow[x]));
            row[x] = colour.rgba();
        }
    }
    return picture;
}

}  // namespace controls
