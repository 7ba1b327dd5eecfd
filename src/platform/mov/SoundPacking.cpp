#include "platform/mov/SoundPacking.h"

#include "platform/mov/ByteIO.h"

namespace mov {

namespace {

bool countsFrames(const SampleTable& table) {
    if (table.timeToSample.empty())
        return false;
    for (const auto& run : table.timeToSample)
        if (run.delta != 1)
            return false;
    return true;
}

// Bits per channel the format itself fixes, 0 when the description's sample size tells.
uint32_t formatBits(FourCC format) {
    if (format == fourcc("ulaw") || format == fourcc("alaw"))
        return 8;
    if (format == fourcc("in24"))
        return 24;
    if (format == fourcc("in32") || format == fourcc("fl32"))
        return 32;
    if (format == fourcc("fl64"))
        return 64;
    return 0;
}

// Codecs of fixed packets whose version 0 description does not say their size: frames and
// bytes of one channel's packet.
std::optional<SoundPacking> fixedPackets(FourCC format, uint32_t channels) {
    if (format == fourcc("ima4"))
        return SoundPacking{64, 34 * channels};
    if (format == fourcc("MAC3"))
        return SoundPacking{6, 2 * channels};
    if (format == fourcc("MAC6"))
        return SoundPacking{6, 1 * channels};
    if (format == fourcc("agsm"))
        return SoundPacking{160, 33};
    return std::nullopt;
}

}  // namespace

std::optional<SoundPacking> soundPacking(const Media& media, uint32_t descriptionIndex) {
    const SampleTable& table = media.samples;
    if (media.type() != fourcc("soun") || !countsFrames(table))
        return std::nullopt;
    if (descriptionIndex == 0 || descriptionIndex > table.descriptions.size())
        return std::nullopt;
    const SampleDescription& d = table.descriptions[descriptionIndex - 1];
    // The body starts after size and format: 6 reserved bytes and the data reference index.
    ByteReader r(d.body);
    r.skip(8);
    uint16_t version = r.u16();
    r.skip(6);
    uint16_t channels = r.u16();
    uint16_t sampleBits = r.u16();
    r.skip(8);
    SoundPacking p;
    if (version == 1) {
        uint32_t framesPerPacket = r.u32();
        r.skip(4);
        uint32_t bytesPerFrame = r.u32();  // per packet, all channels
        if (framesPerPacket > 1) {
            p.framesPerPacket = framesPerPacket;
            p.bytesPerPacket = bytesPerFrame;
        } else {
            p.bytesPerPacket = bytesPerFrame;
        }
    } else if (version == 2) {
        r.skip(28);  // struct size, rate, channels, 0x7F000000, bits, flags
        uint32_t bytesPerPacket = r.u32();
        uint32_t framesPerPacket = r.u32();
        p.bytesPerPacket = bytesPerPacket;
        p.framesPerPacket = framesPerPacket ? framesPerPacket : 1;
    }
    if (p.bytesPerPacket == 0 && version != 2) {
        if (auto fixed = fixedPackets(d.format, channels); fixed && fixed->bytesPerPacket > 0 && !r.failed())
            return fixed;
        uint32_t bits = formatBits(d.format) ? formatBits(d.format) : sampleBits;
        p.framesPerPacket = 1;
        p.bytesPerPacket = channels * ((bits + 7) / 8);
    }
    if (r.failed() || p.bytesPerPacket == 0)
        return std::nullopt;
    return p;
}

}  // namespace mov
