#pragma once
// Sample descriptions for streams of foreign files, laid out as QuickTime stores them, so that
// the stream's packets become the samples of a movie track unchanged.

#include <optional>
#include <string>

extern "C" {
#include <libavcodec/codec_par.h>
}

#include "platform/mov/Model.h"

namespace av {

struct ImportedDescription {
    mov::SampleDescription description;
    // One media sample is one audio frame (uncompressed sound); otherwise one sample per packet.
    bool framesAreSamples = false;
    int bytesPerFrame = 0;
};

// The description of a video or sound stream; none, with `error`, for a stream whose packets
// a movie does not store as they are.
std::optional<ImportedDescription> importedDescription(const AVCodecParameters& stream, std::string& error);

// An MPEG-4 elementary stream descriptor ('esds' payload) for an object type and its decoder
// configuration.
mov::Bytes esdsPayload(uint8_t objectType, bool video, const uint8_t* config, size_t configSize);

}  // namespace av
