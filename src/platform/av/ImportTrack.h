#pragma once
// A movie track made from the packets of one stream of a foreign file.

#include <cstdint>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

#include "platform/av/ImportDescriptions.h"
#include "platform/mov/Model.h"

namespace av {

struct ImportedPacket {
    int64_t pts = 0, dts = 0, duration = 0;  // stream time base
    uint64_t offset = 0;                     // where its bytes lie in the media file
    uint32_t size = 0;
    bool key = false;
};

struct ImportedStream {
    bool video = false;
    int width = 0, height = 0;  // video
    int sampleRate = 0;         // sound
    int frameSize = 0;          // sound: frames per packet when constant, else 0
    int64_t skipStart = 0;      // sound: encoder delay, in samples, that decoding drops
    int64_t skipEnd = 0;        // sound: padding, in samples, at the end
    AVRational timeBase{1, 1};
    ImportedDescription description;
    std::vector<ImportedPacket> packets;  // in decode order
    std::string mediaFile;                // the file that holds the packets' bytes
};

// The movie time scale of imported movies.
constexpr uint32_t kImportMovieScale = 1000;

// The first composition time of the stream in seconds; for sound, past the encoder delay.
double streamStart(const ImportedStream& stream);

// The track of the stream; `movieStart` (seconds) is the earliest start of all streams, and
// the difference becomes the track's offset.
mov::Track importedTrack(const ImportedStream& stream, uint32_t trackId, double movieStart);

}  // namespace av
