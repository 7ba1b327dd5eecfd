/*
 * Turns the bytes of a sound sample description into a codec choice and its set-up. soundCodecFor
 * reads the fixed fields by version, takes a codec from libavformat's tables (or from the format
 * flags for 'lpcm') and refines it by sample size and byte order. PCM returns at once, to be read
 * by chunk; some other codecs first collect extradata from the extension atoms. Each refusal goes
 * through one lambda that sets the error text.
 */
#include "platform/av/SoundCodecMap.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/av/FfmpegSupport.h"
#include "platform/mov/AacConfig.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/SoundExtensions.h"

namespace av {
namespace {

using mov::Bytes;
using mov::FourCC;
using mov::fourcc;

// Chooses by the object type in the 'esds' descriptor, since 'mp4a' can hold MP3 or AC-3 as well
// as AAC. A type not listed gives no codec, which soundCodecFor reports as an error.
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
    // Flags 0x6 with 24 bits give signed big-endian S24BE; flags 0x1 with 32 bits give F32LE.
    const bool isFloat = flags & 0x1, bigEndian = flags & 0x2, isSigned = flags & 0x4;
    if (flags & 0x20)
        return AV_CODEC_ID_NONE;  // non-interleaved
    return isFloat ? floatPcmCodec(bits, bigEndian) : integerPcmCodec(bits, bigEndian, isSigned);
}

// The codec of the format in libavformat's tables.
AVCodecID tableCodec(FourCC format) {
    AVCodecID id = codecOfTag(avformat_get_mov_audio_tags(), libavTag(format));
    // The first two characters mark a WAVE code in the low 16 bits: 'ms' followed by 0x0011 looks
    // up 0x11. This is tried only when the movie table has no entry.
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
            // An 8-bit format described as 16-bit is read as signed big-endian.
            return bits == 16 ? AV_CODEC_ID_PCM_S16BE : id;
        case AV_CODEC_ID_PCM_S16BE:
        case AV_CODEC_ID_PCM_S16LE:
            if (bits == 8)
                return AV_CODEC_ID_PCM_S8;
            // The wider codec keeps the byte order of the table's 16-bit one; 'enda' is not
            // consulted here.
            if (bits == 24 || bits == 32)
                return integerPcmCodec(bits, id == AV_CODEC_ID_PCM_S16BE, true);
            return id;
        // For these wider formats the big-endian codec is the starting point, and 'enda' can only
        // turn it to little-endian.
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
    // The range test relies on libavcodec numbering its PCM codecs together, ahead of the ADPCM
    // ones. At least 8 bits per sample keeps the division into bytes in soundCodecFor from giving
    // zero.
    return id >= AV_CODEC_ID_PCM_S16LE && id < AV_CODEC_ID_ADPCM_IMA_QT && av_get_bits_per_sample(id) >= 8;
}

}  // namespace

std::optional<SoundCodec> soundCodecFor(const mov::SampleDescription& description, std::string& error) {
    const FourCC format = description.format;
    auto noDecoder = [&]() -> std::optional<SoundCodec> {
        error = noDecoderText(format);
        return std::nullopt;
    };
    // The reads are not checked one by one: r.failed() below covers them all, so nothing read here
    // may be relied on before that test.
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
        // A rate that is not a number fails both comparisons and so becomes 0, the mark for
        // unknown.
        codec.sampleRate = rate > 0 && rate < 1e7 ? rate : 0;
        codec.channels = int(r.u32());
        r.u32();  // always7F000000
        bits = int(r.u32());
        lpcmFlags = r.u32();
    } else {
        codec.channels = r.u16();
        bits = r.u16();
        r.skip(4);  // compression ID, packet size
        // The rate is 16.16 fixed point: 0xAC440000 gives 44100.
        codec.sampleRate = r.u32() / 65536.0;
    }
    const size_t fixed = mov::soundFixedPartSize(version);
    // Must come before the extensions are located: with a body shorter than its fixed part, the
    // subtraction below would wrap to a huge size. A 32-bit channel count too large for int turns
    // negative and is refused here too.
    if (r.failed() || fixed == 0 || description.body.size() < fixed || codec.channels <= 0 ||
        codec.channels > 64)
        return noDecoder();
    const uint8_t* extensions = description.body.data() + fixed;
    const size_t extensionsSize = description.body.size() - fixed;

    bool littleEndian = false;
    if (auto enda = mov::findSoundExtension(extensions, extensionsSize, fourcc("enda")); enda && enda->size >= 2)
        littleEndian = (enda->payload[0] | enda->payload[1]) != 0;

    // Only version 2 carries the format flags, so 'lpcm' in another version gets no codec and is
    // refused at the end.
    if (format == fourcc("lpcm"))
        codec.id = version == 2 ? lpcmCodec(lpcmFlags, bits) : AV_CODEC_ID_NONE;
    else
        codec.id = withSampleSize(tableCodec(format), bits, littleEndian);
    if (isPcm(codec.id)) {
        codec.readByChunk = true;
        // 16-bit stereo gives 16 / 8 * 2 = 4 bytes, with framesPerPacket left at 1.
        codec.bytesPerPacket = av_get_bits_per_sample(codec.id) / 8 * codec.channels;
        return codec;
    }

    switch (codec.id) {
        case AV_CODEC_ID_AAC: {
            // 'mp4a' names MPEG-4 audio; its decoder configuration says which.
            auto esds = mov::findSoundExtension(extensions, extensionsSize, fourcc("esds"));
            mov::EsDescriptor descriptor;
            if (esds) {
                // A descriptor that is present but unreadable is refused, while a missing one
                // leaves the default descriptor in use.
                auto read = mov::readEsds(*esds);
                if (!read)
                    return noDecoder();
                descriptor = std::move(*read);
            }
            // The decoder makes the channels its configuration names, whatever the description says.
            if (const int32_t configured = mov::audioSpecificConfigChannels(descriptor.config); configured > 0)
                codec.channels = configured;
            // Moved only after the channel count was read from it.
            codec.extradata = std::move(descriptor.config);
            codec.id = mpeg4AudioCodec(descriptor.objectType);
            break;
        }
        case AV_CODEC_ID_ALAC: {
            // The decoder takes the whole 'alac' atom, header included.
            auto alac = mov::findSoundExtension(extensions, extensionsSize, fourcc("alac"));
            if (!alac || alac->size < 28)
                return noDecoder();
            mov::ByteWriter w;
            // The size field counts the 8 header bytes as well: a 28-byte payload is written as
            // 36.
            w.u32(uint32_t(alac->size + 8));
            w.u32(fourcc("alac"));
            w.bytes(alac->payload, alac->size);
            codec.extradata = w.take();
            break;
        }
        case AV_CODEC_ID_QDM2:
        case AV_CODEC_ID_QDMC:
            // These decoders read their set-up from the whole content of 'wave'.
            if (auto wave = mov::findSoundExtension(extensions, extensionsSize, fourcc("wave")))
                codec.extradata.assign(wave->payload, wave->payload + wave->size);
            break;
        default:
            break;
    }
    // Tested after the switch because the 'mp4a' case may have replaced the codec, and because a
    // known codec may have no decoder in the libavcodec in use.
    if (codec.id == AV_CODEC_ID_NONE || !avcodec_find_decoder(codec.id))
        return noDecoder();
    return codec;
}

}  // namespace av
