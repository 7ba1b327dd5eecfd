#pragma once
// Setting up an encoder, feeding it and collecting what it gives back, the same for sound and
// pictures.

#include <functional>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/mov/Status.h"

namespace av {

// Takes an encoded packet; the packet's time stamps are in the encoder's time base.
using PacketSink = std::function<mov::Status(AVPacket* packet)>;

// Finds the encoder by name and allocates its context with the frame and packet it reuses;
// `what` names it in a failure's message ("audio encoder").
mov::Status allocateEncoder(const std::string& name, const std::string& what, const AVCodec*& codec,
                            AVCodecContext*& context, AVFrame*& frame, AVPacket*& packet);
void freeEncoder(AVCodecContext*& context, AVFrame*& frame, AVPacket*& packet);

// Sends `frame` (null: the end of the stream) to the encoder and hands every packet it has
// ready to `sink`. `what` names the encoder in a failure's message.
mov::Status encodePackets(AVCodecContext* encoder, AVPacket* packet, const AVFrame* frame,
                          const PacketSink& sink, const std::string& what);

}  // namespace av
