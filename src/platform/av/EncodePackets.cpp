/*
 * Wraps the life of an FFmpeg encoder: allocateEncoder() finds and allocates it, encodePackets()
 * sends it one frame and passes on the packets that are ready, and freeEncoder() releases
 * everything. The caller opens the context in between.
 */
#include "platform/av/EncodePackets.h"

#include "platform/av/EncodeErrors.h"
#include "platform/av/FfmpegSupport.h"

namespace av {

mov::Status allocateEncoder(const std::string& name, const std::string& what, const AVCodec*& codec,
                            AVCodecContext*& context, AVFrame*& frame, AVPacket*& packet) {
    routeFfmpegLog();
    codec = avcodec_find_encoder_by_name(name.c_str());
    if (!codec)
        return mov::Status::error(mov::featureUnsupported, "No " + name + " encoder is installed");
    context = avcodec_alloc_context3(codec);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    // What was allocated stays in the caller's variables, for freeEncoder() to release; it accepts
    // nulls.
    if (!context || !frame || !packet)
        return mov::Status::error(mov::memFullErr, "Out of memory for the " + what);
    return mov::Status::success();
}

void freeEncoder(AVCodecContext*& context, AVFrame*& frame, AVPacket*& packet) {
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
}

mov::Status encodePackets(AVCodecContext* encoder, AVPacket* packet, const AVFrame* frame,
                          const PacketSink& sink, const std::string& what) {
    if (int e = avcodec_send_frame(encoder, frame); e < 0)
        return encodeError(e, what, mov::paramErr);
    for (;;) {
        int e = avcodec_receive_packet(encoder, packet);
        // EAGAIN means the encoder needs another frame first, EOF that it is drained after the
        // null frame. Both end the loop normally.
        if (e == AVERROR(EAGAIN) || e == AVERROR_EOF)
            return mov::Status::success();
        if (e < 0)
            return encodeError(e, what, mov::paramErr);
        mov::Status s = sink(packet);
        // The packet is reused, so a sink that needs the data later must keep its own reference.
        av_packet_unref(packet);
        if (!s)
            return s;
    }
}

}  // namespace av
