#include "platform/av/EncodePackets.h"

#include "platform/av/EncodeErrors.h"

namespace av {

mov::Status encodePackets(AVCodecContext* encoder, AVPacket* packet, const AVFrame* frame,
                          const PacketSink& sink, const std::string& what) {
    if (int e = avcodec_send_frame(encoder, frame); e < 0)
        return encodeError(e, what, mov::paramErr);
    for (;;) {
        int e = avcodec_receive_packet(encoder, packet);
        if (e == AVERROR(EAGAIN) || e == AVERROR_EOF)
            return mov::Status::success();
        if (e < 0)
            return encodeError(e, what, mov::paramErr);
        mov::Status s = sink(packet);
        av_packet_unref(packet);
        if (!s)
            return s;
    }
}

}  // namespace av
