#include "platform/av/VideoEncoder.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "platform/av/EncodeErrors.h"

namespace av {

namespace {

// The pixel layout of a 32-bit QImage in memory (the machine is little-endian).
constexpr AVPixelFormat kImageFormat = AV_PIX_FMT_BGRA;

AVPixelFormat pixelFormatFor(const std::string& encoder) {
    return encoder == "prores_ks" ? AV_PIX_FMT_YUV422P10LE : AV_PIX_FMT_YUV420P;
}

}  // namespace

VideoEncoder::~VideoEncoder() {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&context_);
}

mov::Status VideoEncoder::open(const VideoEncoderSettings& settings) {
    const AVCodec* codec = avcodec_find_encoder_by_name(settings.encoder.c_str());
    if (!codec)
        return mov::Status::error(mov::featureUnsupported,
                                  "No " + settings.encoder + " encoder is installed");
    context_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!context_ || !frame_ || !packet_)
        return mov::Status::error(mov::memFullErr, "Out of memory for the video encoder");
    context_->width = settings.size.width();
    context_->height = settings.size.height();
    context_->time_base = settings.frameDuration;
    context_->framerate = av_inv_q(settings.frameDuration);
    context_->sample_aspect_ratio = {1, 1};
    context_->pix_fmt = pixelFormatFor(settings.encoder);
    // libswscale turns RGB into limited-range BT.601 unless told otherwise; the stream says so.
    context_->color_range = AVCOL_RANGE_MPEG;
    context_->colorspace = AVCOL_SPC_SMPTE170M;
    context_->thread_count = 0;
    if (settings.globalHeader)
        context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (settings.encoder == "libx264") {
        av_opt_set(context_->priv_data, "preset", "medium", 0);
        av_opt_set_double(context_->priv_data, "crf", settings.rateFactor, 0);
    } else if (settings.encoder == "prores_ks") {
        av_opt_set(context_->priv_data, "profile", "standard", 0);
    }
    if (int e = avcodec_open2(context_, codec, nullptr); e < 0)
        return encodeError(e, "Cannot open the " + settings.encoder + " encoder", mov::paramErr);

    frame_->format = context_->pix_fmt;
    frame_->width = context_->width;
    frame_->height = context_->height;
    if (int e = av_frame_get_buffer(frame_, 0); e < 0)
        return encodeError(e, "No memory for a video frame", mov::memFullErr);
    return mov::Status::success();
}

mov::Status VideoEncoder::encode(const QImage& picture, int64_t index, const PacketSink& sink) {
    const QImage image = picture.depth() == 32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    scaler_ =
        sws_getCachedContext(scaler_, image.width(), image.height(), kImageFormat, context_->width,
                             context_->height, context_->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!scaler_)
        return mov::Status::error(mov::paramErr, "Cannot convert the picture for the video encoder");
    // The encoder may still hold the last frame's buffers; give this frame its own when it does.
    if (int e = av_frame_make_writable(frame_); e < 0)
        return encodeError(e, "No memory for a video frame", mov::memFullErr);
    const uint8_t* source[] = {image.constBits()};
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(scaler_, source, stride, 0, image.height(), frame_->data, frame_->linesize);
    frame_->pts = index;
    return send(frame_, sink);
}

mov::Status VideoEncoder::finish(const PacketSink& sink) {
    return send(nullptr, sink);
}

mov::Status VideoEncoder::send(const AVFrame* frame, const PacketSink& sink) {
    if (int e = avcodec_send_frame(context_, frame); e < 0)
        return encodeError(e, "The video encoder failed", mov::paramErr);
    for (;;) {
        int e = avcodec_receive_packet(context_, packet_);
        if (e == AVERROR(EAGAIN) || e == AVERROR_EOF)
            return mov::Status::success();
        if (e < 0)
            return encodeError(e, "The video encoder failed", mov::paramErr);
        mov::Status s = sink(packet_);
        av_packet_unref(packet_);
        if (!s)
            return s;
    }
}

}  // namespace av
