#pragma once
// What every user of FFmpeg's libraries here needs: its log in the program's, readable error
// texts, and a codec context given the codec's configuration record.

#include <string>

extern "C" {
#include <libavcodec/codec_id.h>
}

#include "platform/mov/Model.h"

struct AVCodecContext;
struct AVCodecTag;

namespace av {

// From the first call on, FFmpeg's libraries tell only warnings and errors, and tell them through
// the program's log (category korvel.ffmpeg) instead of writing to the terminal themselves. Every
// opening of an input, a decoder or an encoder calls it first, before any of FFmpeg's threads runs.
void routeFfmpegLog();

// FFmpeg's text for an error code (a negative AVERROR value).
std::string ffmpegErrorText(int code);

// Gives the context a copy of the configuration record (avcC, esds, ...) with the padding the
// decoders read past its end. False when memory runs out.
bool setExtradata(AVCodecContext& context, const mov::Bytes& extradata);

// The format as libavcodec and libavformat spell a codec tag (first character lowest).
uint32_t libavTag(mov::FourCC format);

// The codec libavformat's tag table gives the format; none when the table lacks it.
AVCodecID codecOfTag(const AVCodecTag* table, uint32_t tag);

// The text for a sample description without a decoder here.
std::string noDecoderText(mov::FourCC format);

}  // namespace av
