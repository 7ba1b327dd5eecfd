#include "platform/av/FrameImage.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace av {

int swsColourMatrix(int colourSpace, int height) {
    switch (colourSpace) {
        case AVCOL_SPC_BT709:
            return SWS_CS_ITU709;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL:
            return SWS_CS_BT2020;
        case AVCOL_SPC_SMPTE240M:
            return SWS_CS_SMPTE240M;
        case AVCOL_SPC_UNSPECIFIED:
            return height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
        default:
            return SWS_CS_ITU601;
    }
}

namespace {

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

bool FrameImage::prepare(const AVFrame& frame, int flags) {
    const int matrix = swsColourMatrix(frame.colorspace, frame.height), range = fullRange(frame);
    if (context_ && frame.width == width_ && frame.height == height_ && frame.format == format_ &&
        flags == flags_ && matrix == colourMatrix_ && range == fullRange_)
        return true;
    sws_freeContext(context_);
    context_ = sws_alloc_context();
    if (!context_)
        return false;
    av_opt_set_int(context_, "srcw", frame.width, 0);
    av_opt_set_int(context_, "srch", frame.height, 0);
    av_opt_set_int(context_, "src_format", frame.format, 0);
    av_opt_set_int(context_, "dstw", frame.width, 0);
    av_opt_set_int(context_, "dsth", frame.height, 0);
    av_opt_set_int(context_, "dst_format", AV_PIX_FMT_RGB32, 0);
    av_opt_set_int(context_, "sws_flags", flags, 0);
    av_opt_set_int(context_, "threads", threads_, 0);
    if (sws_init_context(context_, nullptr, nullptr) < 0) {
        sws_freeContext(context_);
        context_ = nullptr;
        return false;
    }
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!(desc->flags & AV_PIX_FMT_FLAG_RGB))
        sws_setColorspaceDetails(context_, sws_getCoefficients(matrix), range,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    width_ = frame.width;
    height_ = frame.height;
    format_ = frame.format;
    flags_ = flags;
    colourMatrix_ = matrix;
    fullRange_ = range;
    return true;
}

QImage FrameImage::convert(const AVFrame& frame, bool highQuality) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (!desc || frame.width <= 0 || frame.height <= 0)
        return {};
    const int flags = highQuality ? SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BILINEAR;
    if (!prepare(frame, flags))
        return {};

    const QImage::Format format =
        (desc->flags & AV_PIX_FMT_FLAG_ALPHA) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (!buffer_.isDetached() || buffer_.width() != frame.width || buffer_.height() != frame.height ||
        buffer_.format() != format)
        buffer_ = QImage(frame.width, frame.height, format);
    if (buffer_.isNull())
        return {};

    // The image's pixels are the target; libswscale allocates its own when the frame has no buffer.
    AVFrame* target = av_frame_alloc();
    if (!target)
        return {};
    target->buf[0] = av_buffer_create(
        buffer_.bits(), size_t(buffer_.sizeInBytes()), [](void*, uint8_t*) {}, nullptr, 0);
    target->data[0] = buffer_.bits();
    target->linesize[0] = int(buffer_.bytesPerLine());
    target->width = frame.width;
    target->height = frame.height;
    target->format = AV_PIX_FMT_RGB32;
    const int r = target->buf[0] ? sws_scale_frame(context_, target, &frame) : -1;
    av_frame_free(&target);
    if (r < 0)
        return {};
    return buffer_;
}

}  // namespace av
