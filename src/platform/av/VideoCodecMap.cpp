#include "platform/av/VideoCodecMap.h"

#include <array>

namespace av {

namespace {

using mov::fourcc;
using mov::FourCC;

// Offsets in the description's body, which starts after the entry's size and format.
constexpr size_t kWidth = 24, kHeight = 26, kDepth = 74, kExtensions = 78;

uint16_t be16(const mov::Bytes& b, size_t at) {
    return uint16_t(b[at] << 8 | b[at + 1]);
}
uint32_t be32(const mov::Bytes& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

uint32_t libavTag(FourCC f) {
    return (f >> 24) | ((f >> 8) & 0xff00) | ((f << 8) & 0xff0000) | (f << 24);
}

struct Mapping {
    FourCC format;
    AVCodecID id;
    FourCC config;  // extension atom that becomes the extradata, 0 for none
};

const std::array kMappings{
    Mapping{fourcc("avc1"), AV_CODEC_ID_H264, fourcc("avcC")},
    Mapping{fourcc("avc3"), AV_CODEC_ID_H264, fourcc("avcC")},
    Mapping{fourcc("hvc1"), AV_CODEC_ID_HEVC, fourcc("hvcC")},
    Mapping{fourcc("hev1"), AV_CODEC_ID_HEVC, fourcc("hvcC")},
    Mapping{fourcc("mp4v"), AV_CODEC_ID_MPEG4, 0},  // esds, read below
    Mapping{fourcc("jpeg"), AV_CODEC_ID_MJPEG, 0},
    Mapping{fourcc("mjpa"), AV_CODEC_ID_MJPEG, 0},
    Mapping{fourcc("mjpb"), AV_CODEC_ID_MJPEGB, 0},
    Mapping{fourcc("apch"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("apcn"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("apcs"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("apco"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("ap4h"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("ap4x"), AV_CODEC_ID_PRORES, 0},
    Mapping{fourcc("png "), AV_CODEC_ID_PNG, 0},
    Mapping{fourcc("raw "), AV_CODEC_ID_RAWVIDEO, 0},
    Mapping{fourcc("2vuy"), AV_CODEC_ID_RAWVIDEO, 0},
    Mapping{fourcc("yuv2"), AV_CODEC_ID_RAWVIDEO, 0},
    Mapping{fourcc("rle "), AV_CODEC_ID_QTRLE, 0},
    Mapping{fourcc("dvc "), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvcp"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvpp"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dv5n"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dv5p"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvh5"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvh6"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvhp"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("dvhq"), AV_CODEC_ID_DVVIDEO, 0},
    Mapping{fourcc("m2v1"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mp2v"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx3n"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx3p"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx4n"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx4p"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx5n"), AV_CODEC_ID_MPEG2VIDEO, 0},
    Mapping{fourcc("mx5p"), AV_CODEC_ID_MPEG2VIDEO, 0},
};

// The HDV and XDCAM families: 'hdv1'..'hdva', 'xdv1'..'xdvf', 'xd51'..'xd5f', 'xdhd'.
bool isMpeg2Family(FourCC f) {
    const FourCC prefix = f & 0xffffff00;
    const char last = char(f & 0xff);
    const bool digitOrLetter = (last >= '1' && last <= '9') || (last >= 'a' && last <= 'f');
    return (digitOrLetter &&
            (prefix == (fourcc("hdv0") & 0xffffff00) || prefix == (fourcc("xdv0") & 0xffffff00) ||
             prefix == (fourcc("xd50") & 0xffffff00))) ||
           f == fourcc("xdhd");
}

// An MPEG-4 descriptor's header: its tag and its length (up to four 7-bit groups).
bool readDescriptor(const mov::Bytes& b, size_t& at, uint8_t& tag, size_t& length) {
    if (at >= b.size())
        return false;
    tag = b[at++];
    length = 0;
    for (int i = 0; i < 4; ++i) {
        if (at >= b.size())
            return false;
        uint8_t c = b[at++];
        length = length << 7 | (c & 0x7f);
        if (!(c & 0x80))
            break;
    }
    return at + length <= b.size();
}

// The object type and decoder-specific info of an 'esds' payload (version and flags first).
bool readEsds(const mov::Bytes& esds, uint8_t& objectType, mov::Bytes& config) {
    size_t at = 4;
    uint8_t tag;
    size_t length;
    if (!readDescriptor(esds, at, tag, length) || tag != 3 || length < 3)
        return false;
    size_t end = at + length;
    uint8_t flags = esds[at + 2];
    at += 3;
    if (flags & 0x80)
        at += 2;
    if ((flags & 0x40) && at < end)
        at += 1 + esds[at];
    if (flags & 0x20)
        at += 2;
    if (at >= end || !readDescriptor(esds, at, tag, length) || tag != 4 || length < 13)
        return false;
    objectType = esds[at];
    end = at + length;
    at += 13;
    if (at < end && readDescriptor(esds, at, tag, length) && tag == 5)
        config.assign(esds.begin() + at, esds.begin() + at + length);
    return true;
}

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

}  // namespace

std::optional<mov::Bytes> imageDescriptionExtension(const mov::SampleDescription& description, FourCC type) {
    const mov::Bytes& b = description.body;
    size_t at = kExtensions;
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
    std::optional<FourCC> config;
    for (const Mapping& m : kMappings) {
        if (m.format == format) {
            codec.id = m.id;
            if (m.config)
                config = m.config;
        }
    }
    if (codec.id == AV_CODEC_ID_NONE && isMpeg2Family(format))
        codec.id = AV_CODEC_ID_MPEG2VIDEO;
    if (codec.id != AV_CODEC_ID_NONE && description.body.size() < kExtensions)
        codec.id = AV_CODEC_ID_NONE;
    if (codec.id != AV_CODEC_ID_NONE && format == fourcc("mp4v")) {
        uint8_t objectType = 0x20;
        if (auto esds = imageDescriptionExtension(description, fourcc("esds")))
            readEsds(*esds, objectType, codec.extradata);
        codec.id = codecForObjectType(objectType);
    }
    if (codec.id == AV_CODEC_ID_NONE) {
        error = "no decoder for '" + mov::fourccText(format) + "'";
        return std::nullopt;
    }
    if (config) {
        if (auto record = imageDescriptionExtension(description, *config))
            codec.extradata = std::move(*record);
    }
    codec.tag = libavTag(format);
    codec.width = be16(description.body, kWidth);
    codec.height = be16(description.body, kHeight);
    codec.depth = be16(description.body, kDepth);
    return codec;
}

}  // namespace av
