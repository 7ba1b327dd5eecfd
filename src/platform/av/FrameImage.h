#pragma once
// Decoded frames as Qt images: colour conversion through libswscale.

#include <QImage>

struct AVFrame;
struct SwsContext;

namespace av {

class FrameImage {
  public:
    FrameImage() = default;
    ~FrameImage();
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;

    // The frame at its decoded size: Format_ARGB32 when it carries alpha, else Format_RGB32.
    // A null image when the frame cannot be converted.
    QImage convert(const AVFrame& frame, bool highQuality);

  private:
    SwsContext* context_ = nullptr;
};

}  // namespace av
