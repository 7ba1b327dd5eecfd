#pragma once
// Which libavcodec decoder reads the samples of a sound sample description (versions 0, 1 and
// 2), and what it needs beforehand: rate, channels and the codec's configuration as extradata.
// The formats are those of libavformat's own tables ('ms' and 'TS' followed by a WAVE format
// code through the table of WAVE files).

#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavcodec/codec_id.h>
}

#include "platform/mov/Model.h"

namespace av {

struct SoundCodec {
    AVCodecID id = AV_CODEC_ID_NONE;
    int channels = 0;
    double sampleRate = 0;  // frames per second; 0 when the description does not say
    // Read by chunk (uncompressed sound, and codecs of fixed packets whose table counts frames):
    // every `framesPerPacket` media samples are one packet of `bytesPerPacket` bytes, whatever
    // the size table says. Otherwise one media sample is one packet.
    bool readByChunk = false;
    int framesPerPacket = 1;
    int bytesPerPacket = 0;
    mov::Bytes extradata;
};

// The decoder for the description, or none with `error` = "no decoder for 'xxxx'".
std::optional<SoundCodec> soundCodecFor(const mov::SampleDescription& description, std::string& error);

}  // namespace av
