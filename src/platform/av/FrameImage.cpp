#include "platform/av/FrameImage.h"

#include "platform/av/PictureBudget.h"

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

constexpr int kRowAlignment = 64;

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

QImage opaque(const QImage& image) {
    return image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image;
}

FrameImage::~FrameImage() {
    sws_freeContext(context_);
    for (AVFrame*& buffer : buffers_)
        av_frame_free(&buffer);
}

bool FrameImage::prepare(const AVFrame& frame, QSize size, int flags) {
    const int matrix = swsColourMatrix(frame.colorspace, frame.height), range = fullRange(frame);
    if (context_ && frame.width == width_ && frame.height == height_ && frame.format == format_ &&
        size == size_ && flags == flags_ && matrix == colourMatrix_ && range == fullRange_)
        return true;
    sws_freeContext(context_);
    context_ = sws_alloc_context();
    if (!context_)
        return false;
    av_opt_set_int(context_, "srcw", frame.width, 0);
    av_opt_set_int(context_, "srch", frame.height, 0);
    av_opt_set_int(context_, "src_format", frame.format, 0);
    av_opt_set_int(context_, "dstw", size.width(), 0);
    av_opt_set_int(context_, "dsth", size.height(), 0);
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
    size_ = size;
    flags_ = flags;
    colourMatrix_ = matrix;
    fullRange_ = range;
    return true;
}

AVFrame* FrameImage::freeBuffer(QSize size) {
    auto held = [](AVFrame* buffer) { return buffer && !av_frame_is_writable(buffer); };
    // A buffer of the size that no image holds; else a slot that no image holds; else the next
    // in turn, whose images keep their own reference to the old pixels.
    size_t chosen = nextBuffer_;
    bool free = false;
    for (size_t i = 0; i < kBuffers; ++i) {
        const size_t slot = (nextBuffer_ + i) % kBuffers;
        AVFrame* buffer = buffers_[slot];
        if (buffer && !held(buffer) && buffer->width == size.width() && buffer->height == size.height()) {
            nextBuffer_ = (slot + 1) % kBuffers;
            return buffer;
        }
        if (!free && !held(buffer)) {
            chosen = slot;
            free = true;
        }
    }
    nextBuffer_ = (chosen + 1) % kBuffers;
    AVFrame*& buffer = buffers_[chosen];
    av_frame_free(&buffer);
    buffer = av_frame_alloc();
    if (!buffer)
        return nullptr;
    buffer->width = size.width();
    buffer->height = size.height();
    buffer->format = AV_PIX_FMT_RGB32;
    // libswscale's vector code writes whole runs of 16 pixels, past the end of a shorter row; rows
    // of a multiple of 64 bytes keep those writes inside the row, where no other thread converts.
    if (av_frame_get_buffer(buffer, kRowAlignment) < 0)
        av_frame_free(&buffer);
    return buffer;
}

QImage FrameImage::convert(const AVFrame& frame, bool highQuality, QSize size) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    if (size.isEmpty())
        size = QSize(frame.width, frame.height);
    if (!desc || frame.width <= 0 || frame.height <= 0 || !withinPictureBudget(size))
        return {};
    const int flags = highQuality ? SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT : SWS_BILINEAR;
    if (!prepare(frame, size, flags))
        return {};
    AVFrame* target = freeBuffer(size);
    if (!target || sws_scale_frame(context_, target, &frame) < 0)
        return {};

    // The image holds a reference of its own, so that the pixels live as long as any copy of it.
    AVFrame* held = av_frame_clone(target);
    if (!held)
        return {};
    const QImage::Format format =
        (desc->flags & AV_PIX_FMT_FLAG_ALPHA) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    // Read-only pixels: whoever paints on the image paints on a copy, never on a buffer in turn.
    return QImage(
        static_cast<const uchar*>(held->data[0]), held->width, held->height, held->linesize[0], format,
        [](void* info) {
            auto* f = static_cast<AVFrame*>(info);
            av_frame_free(&f);
        },
        held);
}

}  // namespace av
