#pragma once
// Decoded frames as Qt images: colour conversion through libswscale.

#include <QImage>
#include <QSize>

struct AVFrame;
struct SwsContext;

namespace av {

// The libswscale colour matrix (SWS_CS_*) for YUV pictures of a colour space (AVColorSpace)
// and height; an unspecified space is BT.709 from 720 lines up and BT.601 below.
int swsColourMatrix(int colourSpace, int height);

class FrameImage {
  public:
    // `threads` for the conversion; 0 lets libswscale choose.
    explicit FrameImage(int threads = 0) : threads_(threads) {}
    ~FrameImage();
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;

    // The frame at its decoded size: Format_ARGB32 when it carries alpha, else Format_RGB32.
    // A null image when the frame cannot be converted or is larger than the picture budget.
    // The image's pixels are converted into again once no image made from them is left.
    QImage convert(const AVFrame& frame, bool highQuality);

  private:
    bool prepare(const AVFrame& frame, int flags);
    AVFrame* freeBuffer(QSize size);

    int threads_;
    SwsContext* context_ = nullptr;
    int width_ = 0, height_ = 0, format_ = -1, flags_ = 0, colourMatrix_ = -1, fullRange_ = -1;
    AVFrame* buffer_ = nullptr;  // the converted pixels, in libavutil's reference-counted memory
};

}  // namespace av
