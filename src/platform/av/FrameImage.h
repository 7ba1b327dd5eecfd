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

// The picture without its alpha channel, as a copy mode draws it.
QImage opaque(const QImage& image);

class FrameImage {
  public:
    // `threads` for the conversion; 0 lets libswscale choose.
    explicit FrameImage(int threads = 0) : threads_(threads) {}
    ~FrameImage();
    FrameImage(const FrameImage&) = delete;
    FrameImage& operator=(const FrameImage&) = delete;

    // The frame scaled to `size` (its decoded size when empty): Format_ARGB32 when it carries
    // alpha, else Format_RGB32. A null image when the frame cannot be converted or the size is
    // larger than the picture budget.
    QImage convert(const AVFrame& frame, bool highQuality, QSize size = {});

  private:
    bool prepare(const AVFrame& frame, QSize size, int flags);
    AVFrame* freeBuffer(QSize size);

    int threads_;
    SwsContext* context_ = nullptr;
    int width_ = 0, height_ = 0, format_ = -1, flags_ = 0, colourMatrix_ = -1, fullRange_ = -1;
    QSize size_;
    // The converted pixels, in libavutil's reference-counted memory, used in turn: a buffer is
    // converted into again once no image made from it is left. Three cover the picture shown,
    // the one being made and one that a caller still holds.
    static constexpr size_t kBuffers = 3;
    AVFrame* buffers_[kBuffers] = {};
    size_t nextBuffer_ = 0;
};

}  // namespace av
