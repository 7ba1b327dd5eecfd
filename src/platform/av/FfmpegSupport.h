#pragma once
// What every user of FFmpeg's libraries here needs: readable error texts, and a codec context
// given the codec's configuration record.

#include <string>

#include "platform/mov/Model.h"

struct AVCodecContext;

namespace av {

// FFmpeg's text for an error code (a negative AVERROR value).
std::string ffmpegErrorText(int code);

// Gives the context a copy of the configuration record (avcC, esds, ...) with the padding the
// decoders read past its end. False when memory runs out.
bool setExtradata(AVCodecContext& context, const mov::Bytes& extradata);

}  // namespace av
