#include "platform/av/SoundCodecMap.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/av/FfmpegSupport.h"
#include "platform/mov/AacConfig.h"
#include "platform/mov/ByteIO.h"

namespace av {
namespace {

using mov::Bytes;
using mov::FourCC;
using mov::fourcc;

// The fixed part of a sound description after size and format, by version; extension atoms
// follow it.
size_t fixedPartSize(uint16_t version) {
    switch (version) {
        case 0:
            return 28;
        case 1:
            return 44;
        case 2:
            return 64;
        default:
            return 0;
    }
}

struct Atom {
    FourCC type = 0;
    const uint8_t* payload = nullptr;
    size_t size = 0;  // of the payload
};

// The first atom of `type` among the atoms in [data, data+size), looking inside 'wave' too
// (where QuickTime keeps the codec's atoms of mp4a and alac).
std::optional<Atom> findAtom(const uint8_t* data, size_t size, FourCC type) {
    size_t pos = 0;
    while (pos + 8 <= size) {
        mov::ByteReader r(data + pos, size - pos);
        uint32_t atomSize = r.u32();
        FourCC atomType = r.u32();
        if (atomSize == 0 && atomType == 0)
            break;  // the terminator inside 'wave'
        if (atomSize < 8 || atomSize > size - pos)
            break;
        Atom atom{atomType, data + pos + 8, atomSize - 8};
        if (atomType == type)
            return atom;
        if (atomType == fourcc("wave")) {
            if (auto inner = findAtom(atom.payload, atom.size, type))
                return inner;
        }
        pos += atomSize;
    }
    return std::nullopt;
}

// Reads an MPEG-4 descriptor header: its tag and the length of its body.
bool descriptorHeader(mov::ByteReader& r, uint8_t& tag, uint32_t& length) {
    tag = r.u8();
    length = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t b = r.u8();
        length = (length << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return !r.failed() && length <= r.remaining();
}

// From an 'esds' payload: the object type and the decoder specific info.
bool parseEsds(const Atom& esds, uint8_t& objectType, Bytes& config) {
    mov::ByteReader r(esds.payload, esds.size);
    r.u32();  // version and flags
    uint8_t tag;
    uint32_t length;
    if (!descriptorHeader(r, tag, length) || tag != 3)
        return false;
    r.u16();  // ES_ID
    uint8_t flags = r.u8();
    if (flags & 0x80)
        r.u16();
    if (flags & 0x40)
        r.skip(r.u8());
    if (flags & 0x20)
        r.u16();
    if (!descriptorHeader(r, tag, length) || tag != 4)
        return false;
    objectType = r.u8();
    r.skip(12);  // stream type, buffer size, bit rates
    if (r.failed())
        return false;
    if (descriptorHeader(r, tag, length) && tag == 5)
        config = r.bytes(length);
    return !r.failed();
}

AVCodecID mpeg4AudioCodec(uint8_t objectType) {
    switch (objectType) {
        case 0x40:
        case 0x66:
        case 0x67:
        case 0x68:
            return AV_CODEC_ID_AAC;
        case 0x69:
        case 0x6B:
            return AV_CODEC_ID_MP3;
        case 0xA5:
            return AV_CODEC_ID_AC3;
        case 0xA6:
            return AV_CODEC_ID_EAC3;
        default:
            return AV_CODEC_ID_NONE;
    }
}

// Whole-number samples of `bits` bits; those of 8 bits may be unsigned, wider ones are signed.
AVCodecID integerPcmCodec(int bits, bool bigEndian, bool isSigned) {
    switch (bits) {
        case 8:
            return isSigned ? AV_CODEC_ID_PCM_S8 : AV_CODEC_ID_PCM_U8;
        case 16:
            return bigEndian ? AV_CODEC_ID_PCM_S16BE : AV_CODEC_ID_PCM_S16LE;
        case 24:
            return bigEndian ? AV_CODEC_ID_PCM_S24BE : AV_CODEC_ID_PCM_S24LE;
        case 32:
            return bigEndian ? AV_CODEC_ID_PCM_S32BE : AV_CODEC_ID_PCM_S32LE;
        default:
            return AV_CODEC_ID_NONE;
    }
}

AVCodecID floatPcmCodec(int bits, bool bigEndian) {
    switch (bits) {
        case 32:
            return bigEndian ? AV_CODEC_ID_PCM_F32BE : AV_CODEC_ID_PCM_F32LE;
        case 64:
            return bigEndian ? AV_CODEC_ID_PCM_F64BE : AV_CODEC_ID_PCM_F64LE;
        default:
            return AV_CODEC_ID_NONE;
    }
}

// 'lpcm' of a version 2 description: the format flags say what the numbers are.
AVCodecID lpcmCodec(uint32_t flags, int bits) {
    const bool isFloat = flags & 0x1, bigEndian = flags & 0x2, isSigned = flags & 0x4;
    if (flags & 0x20)
        return AV_CODEC_ID_NONE;  // non-interleaved
    return isFloat ? floatPcmCodec(bits, bigEndian) : integerPcmCodec(bits, bigEndian, isSigned);
}

// The codec of the format in libavformat's tables.
AVCodecID tableCodec(FourCC format) {
    AVCodecID id = codecOfTag(avformat_get_mov_audio_tags(), libavTag(format));
    const FourCC prefix = format >> 16;
    if (id == AV_CODEC_ID_NONE && (prefix == 0x6d73 || prefix == 0x5453))  // 'ms', 'TS'
        id = codecOfTag(avformat_get_riff_audio_tags(), format & 0xffff);
    return id;
}

// The tables name one codec per format; the sample size and the 'enda' atom choose among its
// byte widths and orders.
AVCodecID withSampleSize(AVCodecID id, int bits, bool littleEndian) {
    switch (id) {
        case AV_CODEC_ID_PCM_S8:
        case AV_CODEC_ID_PCM_U8:
            return bits == 16 ? AV_CODEC_ID_PCM_S16BE : id;
        case AV_CODEC_ID_PCM_S16BE:
        case AV_CODEC_ID_PCM_S16LE:
            if (bits == 8)
                return AV_CODEC_ID_PCM_S8;
            if (bits == 24 || bits == 32)
                return integerPcmCodec(bits, id == AV_CODEC_ID_PCM_S16BE, true);
            return id;
        case AV_CODEC_ID_PCM_S24BE:
            return littleEndian ? AV_CODEC_ID_PCM_S24LE : id;
        case AV_CODEC_ID_PCM_S32BE:
            return littleEndian ? AV_CODEC_ID_PCM_S32LE : id;
        case AV_CODEC_ID_PCM_F32BE:
            return littleEndian ? AV_CODEC_ID_PCM_F32LE : id;
        case AV_CODEC_ID_PCM_F64BE:
            return littleEndian ? AV_CODEC_ID_PCM_F64LE : id;
        default:
            return id;
    }
}

// Codecs of libavcodec's PCM block: whole samples of a fixed size, read by chunk.
bool isPcm(AVCodecID id) {
    return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT && av_get_bits_per_sample(id) >= 8;
}

}  // namespace

std::optional<SoundCodec> soundCodecFor(const mov::SampleDescription& description, std::string& error) {
    const FourCC format = description.format;
    auto noDecoder = [&]() -> std::optional<SoundCodec> {
        error = noDecoderText(format);
        return std::nullopt;
    };
    mov::ByteReader r(description.body);
    r.skip(8);  // reserved, data reference index
    const uint16_t version = r.u16();
    r.skip(6);  // revision, vendor
    SoundCodec codec;
    int bits = 0;
    uint32_t lpcmFlags = 0;
    if (version == 2) {
        r.skip(16);  // always3, always16, alwaysMinus2, always0, always65536, sizeOfStructOnly
        uint64_t rateBits = r.u64();
        double rate;
        std::memcpy(&rate, &rateBits, sizeof rate);
        codec.sampleRate = rate > 0 && rate < 1e7 ? rate : 0;
        codec.channels = int(r.u32());
        r.u32();  // always7F000000
        bits = int(r.u32());
        lpcmFlags = r.u32();
    } else {
        codec.channels = r.u16();
        bits = r.u16();
        r.skip(4);  // compression ID, packet size
        codec.sampleRate = r.u32() / 65536.0;
    }
    const size_t fixed = fixedPartSize(version);
    if (r.failed() || fixed == 0 || description.body.size() < fixed || codec.channels <= 0 ||
        codec.channels > 64)
        return noDecoder();
    const uint8_t* extensions = description.body.data() + fixed;
    const size_t extensionsSize = description.body.size() - fixed;

    bool littleEndian = false;
    if (auto enda = findAtom(extensions, extensionsSize, fourcc("enda")); enda && enda->size >= 2)
        littleEndian = (enda->payload[0] | enda->payload[1]) != 0;

    if (format == fourcc("lpcm"))
        codec.id = version == 2 ? lpcmCodec(lpcmFlags, bits) : AV_CODEC_ID_NONE;
    else
        codec.id = withSampleSize(tableCodec(format), bits, littleEndian);
    if (isPcm(codec.id)) {
        codec.readByChunk = true;
        codec.bytesPerPacket = av_get_bits_per_sample(codec.id) / 8 * codec.channels;
        return codec;
    }

    switch (codec.id) {
        case AV_CODEC_ID_AAC: {
            // 'mp4a' names MPEG-4 audio; its decoder configuration says which.
            auto esds = findAtom(extensions, extensionsSize, fourcc("esds"));
            uint8_t objectType = 0x40;
            if (esds && !parseEsds(*esds, objectType, codec.extradata))
                return noDecoder();
            codec.id = mpeg4AudioCodec(objectType);
            // The decoder makes the channels its configuration names, whatever the description says.
            if (const int32_t configured = mov::aacConfigChannels(description); configured > 0)
                codec.channels = configured;
            break;
        }
        case AV_CODEC_ID_ALAC: {
            // The decoder takes the whole 'alac' atom, header included.
            auto alac = findAtom(extensions, extensionsSize, fourcc("alac"));
            if (!alac || alac->size < 28)
                return noDecoder();
            mov::ByteWriter w;
            w.u32(uint32_t(alac->size + 8));
            w.u32(fourcc("alac"));
            w.bytes(alac->payload, alac->size);
            codec.extradata = w.take();
            break;
        }
        case AV_CODEC_ID_QDM2:
        case AV_CODEC_ID_QDMC:
            // These decoders read their set-up from the whole content of 'wave'.
            if (auto wave = findAtom(extensions, extensionsSize, fourcc("wave")))
                codec.extradata.assign(wave->payload, wave->payload + wave->size);
            break;
        default:
            break;
    }
    if (codec.id == AV_CODEC_ID_NONE || !avcodec_find_decoder(codec.id))
        return noDecoder();
    return codec;
}

}  // namespace av
