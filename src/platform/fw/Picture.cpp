/*
 * Holds the pixels as 32-bit ARGB and builds the drawing context on that same image. The mask and
 * the transparency of white are kept apart from the pixels and become alpha only in the copy that
 * Composited returns.
 */
#include "platform/fw/Picture.h"

#include <QImageReader>

namespace fw {

// Negative sizes become 0. The context is built from image_, so image_ must stay declared before
// graphics_.
Picture::Picture(int width, int height, int depth)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32),
      depth_(depth),
      graphics_(image_) {
    image_.fill(Qt::white);
}

// The conversion matters to Composited, which reads the rows as QRgb values.
Picture::Picture(QImage image)
    : image_(image.convertToFormat(QImage::Format_ARGB32)), depth_(32), graphics_(image_) {}

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
    QImageReader reader(file.NativePath());
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

Picture* Picture::Mask(bool create) {
    if (!mask_ && create) {
        mask_ = std::make_unique<Picture>(Width(), Height(), 32);
        mask_->image_.fill(Qt::black);
    }
    return mask_.get();
}

Color Picture::Pixel(int x, int y) const {
    if (!image_.valid(x, y))
        return {};
    return Color::FromQColor(image_.pixelColor(x, y));
}

void Picture::SetPixel(int x, int y, Color color) {
    if (image_.valid(x, y))
        image_.setPixelColor(x, y, color.ToQColor());
}

QImage Picture::Composited() const {
    if (!mask_ && !Transparent)
        return image_;
    // The copy shares its pixels until scanLine detaches it, so image_ itself is not changed.
    QImage result = image_;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            int alpha = qAlpha(row[x]);
            // The comparison leaves out the alpha byte, so only exact white disappears, whatever
            // its alpha.
            if (Transparent && (row[x] & 0xFFFFFF) == 0xFFFFFF)
                alpha = 0;
            // A mask grey of 128 turns alpha 255 into 255 * 127 / 255 = 127. Pixels outside the
            // mask keep their alpha.
            if (mask_ && mask_->image_.valid(x, y))
                alpha = alpha * (255 - qGray(mask_->image_.pixel(x, y))) / 255;
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), alpha);
        }
    }
    return result;
}

}  // namespace fw
