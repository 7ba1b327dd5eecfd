/*
 * Turns pictures into encoded packets that go to the caller's sink. open must succeed first, since
 * it fixes the size, pixel format and colour that the other methods read from the context. A
 * QImage is wrapped in a frame and goes through convert, which scales it into the reusable frame_.
 * A decoded frame that already matches the encoder skips that step and is sent with its own
 * planes. Both paths end in send, and finish uses it too, to drain the encoder.
 */
#include "platform/av/VideoEncoder.h"

#include <cstring>

extern "C" {
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "platform/av/EncodeErrors.h"
#include "platform/av/EncodePackets.h"
#include "platform/av/FrameImage.h"

namespace av {

namespace {

// The pixel layout of a 32-bit QImage in memory (the machine is little-endian).
constexpr AVPixelFormat kImageFormat = AV_PIX_FMT_BGRA;
constexpr int kScalerThreads = 4;

// Gives prores_ks 10-bit 4:2:2 and any other encoder 8-bit 4:2:0. The latter halves the chroma
// planes in both directions: a 640x480 picture has 320x240 chroma, hence the even sizes.
AVPixelFormat pixelFormatFor(const std::string& encoder) {
    return encoder == "prores_ks" ? AV_PIX_FMT_YUV422P10LE : AV_PIX_FMT_YUV420P;
}

// A frame that holds only the picture's planes: the decoder's frame types, time stamps and side
// data are not for the encoder. Null without memory.
AVFrame* planesOf(const AVFrame& picture) {
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    frame->format = picture.format;
    frame->width = picture.width;
    frame->height = picture.height;
    // Copies plane pointers, not pixels. The buffer references taken below keep those pixels alive
    // for as long as the encoder holds the frame, even after the caller frees its own.
    std::memcpy(frame->data, picture.data, sizeof frame->data);
    std::memcpy(frame->linesize, picture.linesize, sizeof frame->linesize);
    for (int i = 0; i < AV_NUM_DATA_POINTERS; ++i)
        if (picture.buf[i] && !(frame->buf[i] = av_buffer_ref(picture.buf[i]))) {
            // Also releases the references taken in earlier passes of the loop.
            av_frame_free(&frame);
            return nullptr;
        }
    return frame;
}

}  // namespace

VideoEncoder::~VideoEncoder() {
    sws_freeContext(scaler_);
    freeEncoder(context_, frame_, packet_);
}

mov::Status VideoEncoder::open(const VideoEncoderSettings& settings) {
    const AVCodec* codec = nullptr;
    if (mov::Status s = allocateEncoder(settings.encoder, "video encoder", codec, context_, frame_, packet_);
        !s)
        return s;
    context_->width = settings.size.width();
    context_->height = settings.size.height();
    // With one frame duration as the time base, a frame's index is its time stamp: at 1/25, index
    // 50 is shown at 2 seconds. The frame rate is the inverse, so 1001/30000 gives 30000/1001.
    context_->time_base = settings.frameDuration;
    context_->framerate = av_inv_q(settings.frameDuration);
    context_->sample_aspect_ratio = {1, 1};
    context_->pix_fmt = pixelFormatFor(settings.encoder);
    context_->colorspace = settings.colour.space;
    context_->color_primaries = settings.colour.primaries;
    context_->color_trc = settings.colour.transfer;
    context_->color_range = settings.colour.range;
    // Zero lets libavcodec choose the number of threads.
    context_->thread_count = 0;
    // With this flag the codec's headers go into the context's extradata, for containers that
    // store them once, instead of being repeated in the packets.
    if (settings.globalHeader)
        context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (settings.encoder == "libx264") {
        // The private options take effect when the encoder opens, so they are set before
        // avcodec_open2.
        av_opt_set(context_->priv_data, "preset", "medium", 0);
        av_opt_set_double(context_->priv_data, "crf", settings.rateFactor, 0);
    } else if (settings.encoder == "prores_ks") {
        av_opt_set(context_->priv_data, "profile", "standard", 0);
    }
    if (int e = avcodec_open2(context_, codec, nullptr); e < 0)
        return encodeError(e, "Cannot open the " + settings.encoder + " encoder", mov::paramErr);

    // frame_ is the target of convert, so it takes its format and size from the opened context.
    frame_->format = context_->pix_fmt;
    frame_->width = context_->width;
    frame_->height = context_->height;
    if (int e = av_frame_get_buffer(frame_, 0); e < 0)
        return encodeError(e, "No memory for a video frame", mov::memFullErr);
    return mov::Status::success();
}

mov::Status VideoEncoder::encode(const QImage& picture, int64_t index, const PacketSink& sink) {
    // A 32-bit image is used without copying its pixels. The local `image` must live until convert
    // returns, because the frame below points into it.
    const QImage image = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    AVFrame* source = av_frame_alloc();
    if (!source)
        return mov::Status::error(mov::memFullErr, "No memory for a video frame");
    // The picture's pixels are read where they are; the buffer only satisfies libswscale.
    source->buf[0] = av_buffer_create(
        const_cast<uint8_t*>(image.constBits()), size_t(image.sizeInBytes()), [](void*, uint8_t*) {}, nullptr,
        AV_BUFFER_FLAG_READONLY);
    source->data[0] = const_cast<uint8_t*>(image.constBits());
    // Rows may be padded, so the stride comes from the image and not from its width.
    source->linesize[0] = int(image.bytesPerLine());
    source->width = image.width();
    source->height = image.height();
    source->format = kImageFormat;
    mov::Status s = source->buf[0] ? convert(*source, index, sink)
                                   : mov::Status::error(mov::memFullErr, "No memory for a video frame");
    // Frees the frame and its buffer reference but not the pixels, as the buffer's free function
    // does nothing. The encoder never sees this frame: convert passes it frame_.
    av_frame_free(&source);
    return s;
}

bool VideoEncoder::takesAsDecoded(const AVFrame& frame) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame.format));
    constexpr uint64_t notPlainYuv = AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL |
                                     AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BAYER;
    // The full-range formats would have libswscale change their values to the encoder's range.
    const bool fullRangeFormat = desc && std::strncmp(desc->name, "yuvj", 4) == 0;
    // Three components are the minimum, which turns away grey formats.
    return desc && !(desc->flags & notPlainYuv) && desc->nb_components >= 3 && !fullRangeFormat &&
           frame.width > 0 && frame.height > 0;
}

mov::Status VideoEncoder::encode(const AVFrame& frame, int64_t index, const PacketSink& sink) {
    if (!takesAsDecoded(frame))
        return mov::Status::error(mov::paramErr, "The decoded frame cannot be encoded as it is");
    // One difference in format, width or height is enough to need the scaler. A 1920x1080 frame
    // for a 1280x720 encoder goes through convert even when the pixel formats agree.
    if (frame.format != context_->pix_fmt || frame.width != context_->width ||
        frame.height != context_->height)
        return convert(frame, index, sink);
    AVFrame* planes = planesOf(frame);
    if (!planes)
        return mov::Status::error(mov::memFullErr, "No memory for a video frame");
    // The index goes on the new frame, so the decoder's own keeps its time stamp.
    planes->pts = index;
    mov::Status s = send(planes, sink);
    av_frame_free(&planes);
    return s;
}

mov::Status VideoEncoder::convert(const AVFrame& source, int64_t index, const PacketSink& sink) {
    if (!prepareScaler(source))
        return mov::Status::error(mov::paramErr, "Cannot convert the picture for the video encoder");
    // The encoder may still hold the last frame's buffers; give this frame its own when it does.
    if (int e = av_frame_make_writable(frame_); e < 0)
        return encodeError(e, "No memory for a video frame", mov::memFullErr);
    if (int e = sws_scale_frame(scaler_, frame_, &source); e < 0)
        return encodeError(e, "Cannot convert the picture for the video encoder", mov::paramErr);
    // Set after the scaling, just before the frame is sent, so it replaces the previous picture's
    // index.
    frame_->pts = index;
    return send(frame_, sink);
}

bool VideoEncoder::prepareScaler(const AVFrame& source) {
    // The scaler is kept while the source's size and format stay the same; the target cannot
    // change after open. A 640x480 source after a 720x480 one rebuilds it, and a second 640x480
    // one reuses it.
    if (scaler_ && source.width == scaledWidth_ && source.height == scaledHeight_ &&
        source.format == scaledFormat_)
        return true;
    sws_freeContext(scaler_);
    scaler_ = sws_alloc_context();
    if (!scaler_)
        return false;
    av_opt_set_int(scaler_, "srcw", source.width, 0);
    av_opt_set_int(scaler_, "srch", source.height, 0);
    av_opt_set_int(scaler_, "src_format", source.format, 0);
    av_opt_set_int(scaler_, "dstw", context_->width, 0);
    av_opt_set_int(scaler_, "dsth", context_->height, 0);
    av_opt_set_int(scaler_, "dst_format", context_->pix_fmt, 0);
    av_opt_set_int(scaler_, "sws_flags", SWS_BICUBIC, 0);
    // The conversion of a large picture would otherwise hold up the encoder's threads.
    av_opt_set_int(scaler_, "threads", kScalerThreads, 0);
    if (sws_init_context(scaler_, nullptr, nullptr) < 0) {
        sws_freeContext(scaler_);
        // Cleared so that the next call builds a new scaler and the destructor does not free this
        // one twice.
        scaler_ = nullptr;
        return false;
    }
    // RGB becomes YUV of the stream's colour; YUV values pass on as they are.
    if (source.format == kImageFormat)
        sws_setColorspaceDetails(scaler_, sws_getCoefficients(SWS_CS_DEFAULT), 1,
                                 sws_getCoefficients(swsColourMatrix(context_->colorspace, context_->height)),
                                 context_->color_range == AVCOL_RANGE_JPEG, 0, 1 << 16, 1 << 16);
    // Recorded once the scaler is ready, so these values describe a scaler that works.
    scaledWidth_ = source.width;
    scaledHeight_ = source.height;
    scaledFormat_ = source.format;
    return true;
}

mov::Status VideoEncoder::finish(const PacketSink& sink) {
    // A null frame tells the encoder that the input has ended, so finish comes after the last
    // encode.
    return send(nullptr, sink);
}

mov::Status VideoEncoder::send(const AVFrame* frame, const PacketSink& sink) {
    return encodePackets(context_, packet_, frame, sink, "The video encoder failed");
}

}  // namespace av
