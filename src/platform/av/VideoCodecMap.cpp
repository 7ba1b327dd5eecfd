#include "platform/av/VideoCodecMap.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/av/FfmpegSupport.h"
#include "platform/mov/SoundExtensions.h"

namespace av {

namespace {

using mov::fourcc;
using mov::FourCC;

// Offsets in the description's body, which starts after the entry's size and format.
constexpr size_t kWidth = 24, kHeight = 26, kDepth = 74, kColorTableId = 76, kColorTable = 78;
// Where the extension atoms start when the description holds no colour table.
constexpr size_t kExtensions = 78;
constexpr uint16_t kGreyscale = 0x20;

uint16_t be16(const mov::Bytes& b, size_t at) {
    return uint16_t(b[at] << 8 | b[at + 1]);
}
uint32_t be32(const mov::Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

bool isIndexedDepth(int bits) {
    return bits == 1 || bits == 2 || bits == 4 || bits == 8;
}

// Where the extension atoms start: after the colour table an indexed picture may carry.
size_t extensionsStart(const mov::Bytes& b) {
    if (b.size() < kColorTable || !isIndexedDepth(be16(b, kDepth) & 0x1f) || be16(b, kColorTableId) != 0)
        return kExtensions;
    if (b.size() < kColorTable + 8)
        return b.size();
    const uint32_t first = be32(b, kColorTable);
    const uint16_t last = be16(b, kColorTable + 6);
    if (first > last || last > 255)
        return kColorTable + 8;
    return std::min(b.size(), kColorTable + 8 + size_t(last - first + 1) * 8);
}

// The system's standard colours of an indexed picture of `bits` bits.
std::array<uint32_t, 256> defaultColours(int bits) {
    static constexpr uint32_t kFour[] = {0xffffff, 0xacacac, 0x555555, 0x000000};
    static constexpr uint32_t kSixteen[] = {0xffffff, 0xfcf305, 0xff6402, 0xdd0806, 0xf20884, 0x4600a5,
                                            0x0000d4, 0x02abea, 0x1fb714, 0x006411, 0x562c05, 0x90713a,
                                            0xc0c0c0, 0x808080, 0x404040, 0x000000};
    std::array<uint32_t, 256> colours{};
    colours.fill(0xff000000);
    if (bits == 1) {
        colours[0] = 0xffffffff;
    } else if (bits == 2) {
        for (size_t i = 0; i < 4; ++i)
            colours[i] = 0xff000000 | kFour[i];
    } else if (bits == 4) {
        for (size_t i = 0; i < 16; ++i)
            colours[i] = 0xff000000 | kSixteen[i];
    } else {
        // A cube of six levels a channel from white (black left for last), then ramps of red,
        // green, blue and grey without the cube's levels, then black.
        size_t i = 0;
        for (uint32_t r = 0; r < 6; ++r)
            for (uint32_t g = 0; g < 6; ++g)
                for (uint32_t b = 0; b < 6 && i < 215; ++b)
                    colours[i++] = 0xff000000 | (255 - 51 * r) << 16 | (255 - 51 * g) << 8 | (255 - 51 * b);
        for (uint32_t shift : {16u, 8u, 0u, 99u})
            for (uint32_t level = 0xee; level > 0; level -= 0x11) {
                if (level % 0x33 == 0)
                    continue;
                colours[i++] = 0xff000000 | (shift == 99 ? level * 0x010101 : level << shift);
            }
    }
    return colours;
}

// The colours of an indexed picture: a grey ramp from white, the system's standard colours, or
// the table in the description.
// Its entries are (index, red, green, blue) in 16 bits each; the index is no opacity.
std::optional<std::array<uint32_t, 256>> palette(const mov::Bytes& b) {
    const uint16_t depthField = be16(b, kDepth);
    const int bits = depthField & 0x1f;
    const uint16_t tableId = be16(b, kColorTableId);
    if (!isIndexedDepth(bits))
        return std::nullopt;
    std::array<uint32_t, 256> colours{};
    colours.fill(0xff000000);
    if ((depthField & kGreyscale) && bits > 1 && tableId != 0) {
        const int count = 1 << bits, step = 256 / (count - 1);
        for (int i = 0, level = 255; i < count; ++i, level = std::max(0, level - step))
            colours[size_t(i)] = 0xff000000 | uint32_t(level) * 0x010101;
        return colours;
    }
    if (tableId != 0)
        return defaultColours(bits);
    if (b.size() < kColorTable + 8)
        return std::nullopt;
    const uint32_t first = be32(b, kColorTable);
    const uint16_t last = be16(b, kColorTable + 6);
    if (first > last || last > 255 || b.size() < kColorTable + 8 + size_t(last - first + 1) * 8)
        return std::nullopt;
    for (uint32_t i = first; i <= last; ++i) {
        const size_t at = kColorTable + 8 + size_t(i - first) * 8;
        colours[i] = 0xff000000 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 4]) << 8 | b[at + 6];
    }
    return colours;
}

// The video object types of MPEG-4 systems (libavformat keeps its table to itself).
AVCodecID codecForObjectType(uint8_t objectType) {
    switch (objectType) {
        case 0x20:
            return AV_CODEC_ID_MPEG4;
        case 0x21:
            return AV_CODEC_ID_H264;
        case 0x23:
            return AV_CODEC_ID_HEVC;
        case 0x60:
        case 0x61:
        case 0x62:
        case 0x63:
        case 0x64:
        case 0x65:
            return AV_CODEC_ID_MPEG2VIDEO;
        case 0x6A:
            return AV_CODEC_ID_MPEG1VIDEO;
        case 0x6C:
            return AV_CODEC_ID_MJPEG;
        default:
            return AV_CODEC_ID_NONE;
    }
}

// The codec's configuration: the payload of its record atom, or the whole 'SMI ' atom, which
// the SVQ3 decoder searches for its sequence header.
mov::Bytes configuration(const mov::SampleDescription& description) {
    for (FourCC record : {fourcc("avcC"), fourcc("hvcC"), fourcc("av1C"), fourcc("glbl")})
        if (auto payload = imageDescriptionExtension(description, record))
            return *payload;
    if (auto smi = imageDescriptionExtension(description, fourcc("SMI "))) {
        const uint32_t size = uint32_t(smi->size() + 8);
        mov::Bytes atom{uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size),
                        'S', 'M', 'I', ' '};
        atom.insert(atom.end(), smi->begin(), smi->end());
        return atom;
    }
    return {};
}

}  // namespace

std::optional<mov::Bytes> imageDescriptionExtension(const mov::SampleDescription& description, FourCC type) {
    const mov::Bytes& b = description.body;
    size_t at = extensionsStart(b);
    while (at + 8 <= b.size()) {
        uint32_t size = be32(b, at);
        FourCC t = be32(b, at + 4);
        if (size < 8 || size > b.size() - at)
            break;  // the optional four zero bytes, or damage
        if (t == type)
            return mov::Bytes(b.begin() + at + 8, b.begin() + at + size);
        at += size;
    }
    return std::nullopt;
}

std::optional<VideoCodec> videoCodecFor(const mov::SampleDescription& description, std::string& error) {
    const FourCC format = description.format;
    error.clear();
    VideoCodec codec;
    codec.tag = libavTag(format);
    // As libavformat reads QuickTime: its own table first, then the one of AVI files.
    codec.id = codecOfTag(avformat_get_mov_video_tags(), codec.tag);
    if (codec.id == AV_CODEC_ID_NONE)
        codec.id = codecOfTag(avformat_get_riff_video_tags(), codec.tag);
    if (description.body.size() < kExtensions)
        codec.id = AV_CODEC_ID_NONE;
    if (codec.id != AV_CODEC_ID_NONE && format == fourcc("mp4v")) {
        uint8_t objectType = 0x20;
        if (auto esds = imageDescriptionExtension(description, fourcc("esds")))
            if (auto es = mov::readEsds({fourcc("esds"), esds->data(), esds->size()})) {
                objectType = es->objectType;
                codec.extradata = std::move(es->config);
            }
        codec.id = codecForObjectType(objectType);
    } else if (codec.id != AV_CODEC_ID_NONE) {
        codec.extradata = configuration(description);
    }
    if (codec.id == AV_CODEC_ID_NONE || !avcodec_find_decoder(codec.id)) {
        error = noDecoderText(format);
        return std::nullopt;
    }
    codec.width = be16(description.body, kWidth);
    codec.height = be16(description.body, kHeight);
    codec.depth = be16(description.body, kDepth);
    codec.palette = palette(description.body);
    if (isIndexedDepth(codec.depth & 0x1f))
        codec.depth &= 0x1f;  // without the greyscale flag
    return codec;
}

}  // namespace av
