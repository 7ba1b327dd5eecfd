#pragma once
// Packets that a movie stores in another form than the foreign file: H.264 and HEVC in byte-stream
// form (start codes) become length-prefixed NAL units described by an avcC / hvcC record built from
// the stream's parameter sets; AAC in ADTS loses its headers (libavcodec's aac_adtstoasc), which
// also gives the AudioSpecificConfig. Rewritten packets no longer lie in the source, so they are
// copied.

#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/codec_par.h>
#include <libavcodec/packet.h>
}

namespace av {

class PacketRewrite {
  public:
    virtual ~PacketRewrite() = default;
    // The packet's bytes as the movie stores them; false when the packet cannot be rewritten.
    virtual bool rewrite(const AVPacket& packet, std::vector<uint8_t>& out) = 0;
    // The decoder configuration (avcC, hvcC or AudioSpecificConfig) learnt so far; empty while
    // the stream has not shown it.
    virtual std::vector<uint8_t> configuration() const = 0;
};

// The rewrite the stream needs, or null when its packets are stored as they are.
std::unique_ptr<PacketRewrite> packetRewriteFor(const AVCodecParameters& stream);

}  // namespace av
