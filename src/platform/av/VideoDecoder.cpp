/*
 * Wraps one libavcodec context: open configures it from a VideoCodec, send and sendEnd feed it,
 * and receive pulls frames until it returns null. One packet serves all sends and is blank again
 * after each. The palette is kept beside the context so that the first sample after open or reset
 * can carry it.
 */
#include "platform/av/VideoDecoder.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/av/FfmpegSupport.h"

namespace av {

std::unique_ptr<VideoDecoder> VideoDecoder::open(const VideoCodec& codec, int threads, std::string& error) {
    routeFfmpegLog();
    const AVCodec* decoder = avcodec_find_decoder(codec.id);
    if (!decoder) {
        error = std::string("no decoder for ") + avcodec_get_name(codec.id) + " in this build";
        return nullptr;
    }
    std::unique_ptr<VideoDecoder> d(new VideoDecoder);
    d->context_ = avcodec_alloc_context3(decoder);
    d->packet_ = av_packet_alloc();
    // The early returns here and below leave the cleanup to the destructor, which accepts a
    // half-built object because both libavcodec free functions take null.
    if (!d->context_ || !d->packet_) {
        error = "out of memory";
        return nullptr;
    }
    AVCodecContext* c = d->context_;
    // The decoder reads these fields and the extradata while it opens, so they must be set before
    // avcodec_open2.
    c->codec_tag = codec.tag;
    c->width = codec.width;
    c->height = codec.height;
    c->bits_per_coded_sample = codec.depth;
    c->thread_count = threads;
    if (!setExtradata(*c, codec.extradata)) {
        error = "out of memory";
        return nullptr;
    }
    if (int r = avcodec_open2(c, decoder, nullptr); r < 0) {
        error = std::string("cannot open the ") + decoder->name + " decoder: " + ffmpegErrorText(r);
        return nullptr;
    }
    d->palette_ = codec.palette;
    d->paletteDue_ = bool(codec.palette);
    return d;
}

VideoDecoder::~VideoDecoder() {
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
}

bool VideoDecoder::send(const uint8_t* data, size_t size, int64_t pts, bool sync, std::string& error) {
    // The decoder may read a little past the end of the data, so it gets a padded copy.
    if (int r = av_new_packet(packet_, int(size)); r < 0) {
        error = ffmpegErrorText(r);
        return false;
    }
    std::memcpy(packet_->data, data, size);
    packet_->pts = pts;
    packet_->dts = AV_NOPTS_VALUE;
    if (sync)
        packet_->flags |= AV_PKT_FLAG_KEY;
    if (paletteDue_ && !attachPalette(error)) {
        av_packet_unref(packet_);
        return false;
    }
    int r = avcodec_send_packet(context_, packet_);
    // Blanks the packet for the next sample; the decoder keeps its own reference to data it still
    // needs.
    av_packet_unref(packet_);
    if (r < 0 && r != AVERROR(EAGAIN)) {
        error = ffmpegErrorText(r);
        return false;
    }
    return true;
}

bool VideoDecoder::attachPalette(std::string& error) {
    uint8_t* side = av_packet_new_side_data(packet_, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
    if (!side) {
        error = "out of memory";
        return false;
    }
    // AVPALETTE_SIZE is 1024 bytes: 256 colours of 4 bytes, exactly the array's size.
    std::memcpy(side, palette_->data(), AVPALETTE_SIZE);
    paletteDue_ = false;
    return true;
}

void VideoDecoder::sendEnd() {
    // A null packet starts draining. After it the decoder takes no more samples until reset.
    avcodec_send_packet(context_, nullptr);
}

FramePtr VideoDecoder::receive(std::string& error) {
    FramePtr frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    if (!frame)
        return nullptr;
    int r = avcodec_receive_frame(context_, frame.get());
    // Neither case is a failure, so `error` stays untouched.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
        return nullptr;
    if (r < 0) {
        error = ffmpegErrorText(r);
        return nullptr;
    }
    if (frame->pts == AV_NOPTS_VALUE)
        frame->pts = frame->best_effort_timestamp;
    return frame;
}

bool VideoDecoder::mayReorder() const {
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(context_->codec_id);
    return descriptor && (descriptor->props & AV_CODEC_PROP_REORDER);
}

bool VideoDecoder::reorders() const {
    return context_->has_b_frames > 0;
}

void VideoDecoder::reset() {
    // Flushing also ends draining, so samples can be sent again after sendEnd.
    avcodec_flush_buffers(context_);
    paletteDue_ = bool(palette_);
}

}  // namespace av
