#pragma once
// Which libavcodec decoder reads the samples of a video sample description, and what it needs
// to know beforehand (dimensions, depth, the codec's configuration record as extradata, the
// colour table of an indexed picture). The formats are those of libavformat's own tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

extern "C" {
#include <libavcodec/codec_id.h>
}

#include "platform/mov/Model.h"

namespace av {

struct VideoCodec {
    AVCodecID id = AV_CODEC_ID_NONE;
    uint32_t tag = 0;  // the format as libavcodec spells a codec tag (first character lowest)
    int width = 0, height = 0, depth = 0;
    mov::Bytes extradata;
    // The colours of an indexed picture (0xAARRGGBB), handed to the decoder with its first sample.
    std::optional<std::array<uint32_t, 256>> palette;
};

// The decoder for the description, or none with `error` = "no decoder for 'xxxx'" when no
// decoder of this build reads the format.
std::optional<VideoCodec> videoCodecFor(const mov::SampleDescription& description, std::string& error);

// The payload of the first extension atom of that type after the image description's fixed
// part; none when there is no such atom.
std::optional<mov::Bytes> imageDescriptionExtension(const mov::SampleDescription& description,
                                                    mov::FourCC type);

}  // namespace av
