#pragma once
// Pictures: pixels held in a QImage, an optional mask (black opaque, white transparent,
// greys between) and a drawing context.

#include <QImage>
#include <memory>

#include "platform/fw/Color.h"
#include "platform/fw/FolderItem.h"
#include "platform/fw/Graphics.h"

namespace fw {

class Picture {
  public:
    // A new picture is white. Depth is kept for callers; the pixels are always 32-bit.
    Picture(int width, int height, int depth = 32);
    explicit Picture(QImage image);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The picture in the file, or null when it cannot be read.
    static std::shared_ptr<Picture> Open(const FolderItem& file);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int Depth() const { return depth_; }

    fw::Graphics& Graphics() { return graphics_; }

    // The mask, made all black (fully opaque) when create is set and there is none yet;
    // null otherwise.
    Picture* Mask(bool create = true);
    bool HasMask() const { return mask_ != nullptr; }
    // When on, white pixels are transparent.
    bool Transparent = false;

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    // The pixels with the mask and transparency applied as alpha, ready to draw.
    QImage Composited() const;

  private:
    QImage image_;
    int depth_;
    fw::Graphics graphics_;
    std::unique_ptr<Picture> mask_;
};

}  // namespace fw
