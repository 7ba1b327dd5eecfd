#include "platform/av/FrameImage.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace av {

namespace {

int colourMatrix(const AVFrame& frame) {
    switch (frame.colorspace) {
        case AVCOL_SPC_BT709:
            return SWS_CS_ITU709;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL:
            return SWS_CS_BT2020;
        case AVCOL_SPC_SMPTE240M:
            return SWS_CS_SMPTE240M;
        case AVCOL_SPC_UNSPECIFIED:
            return frame.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
        default:
            return SWS_CS_ITU601;
    }
}

// Formats whose range is full by definition, whatever the frame says.
bool fullRange(const AVFrame& frame) {
    switch (frame.format) {
        case AV_PIX_FMT_YUVJ420P:
        case AV_PIX_FMT_YUVJ422P:
        case AV_PIX_FMT_YUVJ444P:
        case AV_PIX_FMT_YUVJ440P:
        case AV_PIX_FMT_YUVJ411P:
            return true;
        default:
            return frame.color_range == AVCOL_RANGE_JPEG;
    }
}

}  // namespace

FrameImage::~FrameImage() {
    sws_freeContext(context_);
}

QImage FrameImage::convert(const AVFrame& frame, bool highQuality) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!desc || frame.width <= 0 || frame.height <= 0)
        return {};
    const bool alpha = desc->flags & AV_PIX_FMT_FLAG_ALPHA;
    QImage image(frame.width, frame.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};

    const int flags = highQuality ? SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BILINEAR;
    context_ =
        sws_getCachedContext(context_, frame.width, frame.height, AVPixelFormat(frame.format), frame.width,
                             frame.height, AV_PIX_FMT_RGB32, flags, nullptr, nullptr, nullptr);
    if (!context_)
        return {};
    if (!(desc->flags & AV_PIX_FMT_FLAG_RGB)) {
        const int* coefficients = sws_getCoefficients(colourMatrix(frame));
        sws_setColorspaceDetails(context_, coefficients, fullRange(frame),
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    int rows = sws_scale(context_, frame.data, frame.linesize, 0, frame.height, planes, strides);
    if (rows <= 0)
        return {};
    return image;
}

}  // namespace av
