/*
 * Builds the sample descriptions under which compressed or PCM packets of an imported stream can
 * be stored in a movie unchanged. The stream's type selects the sound or video path; there the
 * codec selects a format code and any extension atoms, and a shared writer lays out the fixed
 * fields with the extensions after them. A codec that has no mapping, or lacks the configuration
 * its format needs, ends in an error text and no description. Field order is the file format
 * itself, so writes must not be reordered.
 */
#include "platform/av/ImportDescriptions.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "platform/mov/ByteIO.h"

namespace av {
namespace {

using mov::Bytes;
using mov::ByteWriter;
using mov::FourCC;
using mov::fourcc;

void atom(ByteWriter& w, FourCC type, const Bytes& payload) {
    size_t start = w.beginAtom(type);
    w.bytes(payload);
    w.endAtom(start);
}

// The length is split into groups of seven bits, highest first, and the top bit of a byte says
// that another follows. A body of 200 bytes gives 0x80 0x80 0x81 0x48. Four groups hold 28 bits,
// so a body must stay below 268435456 bytes.
void descriptor(ByteWriter& w, uint8_t tag, const Bytes& body) {
    w.u8(tag);
    // Four-byte length form, as QuickTime writes it.
    w.u8(0x80 | ((body.size() >> 21) & 0x7F));
    w.u8(0x80 | ((body.size() >> 14) & 0x7F));
    w.u8(0x80 | ((body.size() >> 7) & 0x7F));
    w.u8(body.size() & 0x7F);
    w.bytes(body);
}

// Reserved bytes and the data reference index that start every description.
void entryStart(ByteWriter& w) {
    w.zeros(6);
    w.u16(1);
}

mov::SampleDescription videoDescription(FourCC format, const AVCodecParameters& p, const char* compressor,
                                        const Bytes& extensions) {
    ByteWriter w;
    entryStart(w);
    w.u16(0);  // version
    w.u16(0);  // revision
    w.u32(0);  // vendor
    w.u32(0);  // temporal quality
    w.u32(0);  // spatial quality
    w.u16(uint16_t(p.width));
    w.u16(uint16_t(p.height));
    w.u32(0x00480000);  // 72 dpi
    w.u32(0x00480000);
    w.u32(0);  // data size
    w.u16(1);  // frames per sample
    // The name fills a fixed 32-byte field: a length byte, the text, then zeros. "H.264" gives 5,
    // five characters and 26 zeros. The limit of 31 also keeps the padding count below from
    // wrapping around.
    size_t length = std::min<size_t>(std::strlen(compressor), 31);
    w.u8(uint8_t(length));
    w.bytes(reinterpret_cast<const uint8_t*>(compressor), length);
    w.zeros(31 - length);
    w.u16(24);      // depth
    w.u16(0xFFFF);  // default color table
    w.bytes(extensions);
    return {format, w.take()};
}

// What soundDescription needs to choose a version and fill its fields. A nonzero framesPerPacket
// is what marks the sound as compressed.
struct SoundLayout {
    int channels = 0;
    int rate = 0;
    // Compressed sound keeps this default; soundFor replaces it for PCM.
    int bits = 16;
    uint32_t framesPerPacket = 0;  // 0 for uncompressed sound
    int bytesPerFrame = 0;         // uncompressed only
    uint32_t lpcmFlags = 0;        // version 2 'lpcm' only
};

// Version 1 for compressed sound (one packet per sample), version 0 for plain PCM, version 2
// where the rate does not fit 16.16 or the PCM needs format flags.
mov::SampleDescription soundDescription(FourCC format, const SoundLayout& s, const Bytes& extensions) {
    ByteWriter w;
    entryStart(w);
    const bool compressed = s.framesPerPacket > 0;
    // The 16.16 field has 16 bits for whole hertz: 48000 fits, 96000 does not and takes version 2
    // whatever the format.
    if (format == fourcc("lpcm") || s.rate > 0xFFFF) {
        w.u16(2);
        w.u16(0);
        w.u32(0);
        w.u16(3);
        w.u16(16);
        w.u16(0xFFFE);
        w.u16(0);
        w.u32(0x10000);
        w.u32(72);
        double rate = s.rate;
        uint64_t rateBits;
        // Version 2 stores the rate as a 64-bit float. Copying the bits lets the integer writer
        // put them out: 96000 becomes 0x40F7700000000000.
        std::memcpy(&rateBits, &rate, sizeof rate);
        w.u64(rateBits);
        w.u32(uint32_t(s.channels));
        w.u32(0x7F000000);
        // Compressed packets have no fixed sample or frame size, so both fields are zero and the
        // frames per packet carry the timing. For PCM a packet is one frame.
        w.u32(compressed ? 0 : uint32_t(s.bits));
        w.u32(s.lpcmFlags);
        w.u32(compressed ? 0 : uint32_t(s.bytesPerFrame));
        w.u32(compressed ? s.framesPerPacket : 1);
    } else {
        w.u16(compressed ? 1 : 0);
        w.u16(0);
        w.u32(0);
        w.u16(uint16_t(s.channels));
        w.u16(uint16_t(s.bits));
        w.u16(compressed ? 0xFFFE : 0);  // -2: one compressed packet per sample
        w.u16(0);
        // The cast comes before the shift because a rate from 32768 up would overflow a signed
        // int. 48000 becomes 0xBB800000.
        w.u32(uint32_t(s.rate) << 16);
        if (compressed) {
            // These four fields exist in version 1 alone. Writing them after a version 0 header
            // would make readers take them for extension atoms.
            w.u32(s.framesPerPacket);
            w.u32(0);  // bytes per packet: variable
            w.u32(0);
            w.u32(2);
        }
    }
    w.bytes(extensions);
    return {format, w.take()};
}

// QuickTime keeps the elementary stream descriptor of 'mp4a' inside a 'wave' atom.
Bytes mp4aWave(const AVCodecParameters& p) {
    // The atoms go in order: the format, a small 'mp4a' atom, the stream descriptor with the
    // decoder's configuration, and the terminator that ends the list. The caller must have checked
    // that extradata is present.
    ByteWriter wave;
    ByteWriter inner;
    inner.u32(fourcc("mp4a"));
    atom(wave, fourcc("frma"), inner.take());
    atom(wave, fourcc("mp4a"), Bytes(4, 0));
    atom(wave, fourcc("esds"), esdsPayload(0x40, false, p.extradata, size_t(p.extradata_size)));
    wave.zeros(8);  // terminator
    ByteWriter w;
    atom(w, fourcc("wave"), wave.take());
    return w.take();
}

struct Pcm {
    AVCodecID id;
    FourCC format;
    uint32_t lpcmFlags;  // for 'lpcm': float 0x1, big-endian 0x2, signed 0x4, packed 0x8
};

// A codec listed here is stored as uncompressed sound. 'twos' serves both 16-bit and 8-bit signed
// samples, told apart by the sample size. The 'lpcm' rows are little-endian, so they leave flag
// 0x2 clear: signed integers get 0xC, floats 0x9.
constexpr Pcm kPcm[] = {
    {AV_CODEC_ID_PCM_S16LE, fourcc("sowt"), 0},
    {AV_CODEC_ID_PCM_S16BE, fourcc("twos"), 0},
    {AV_CODEC_ID_PCM_S8, fourcc("twos"), 0},
    {AV_CODEC_ID_PCM_U8, fourcc("raw "), 0},
    {AV_CODEC_ID_PCM_MULAW, fourcc("ulaw"), 0},
    {AV_CODEC_ID_PCM_ALAW, fourcc("alaw"), 0},
    {AV_CODEC_ID_PCM_S24BE, fourcc("in24"), 0},
    {AV_CODEC_ID_PCM_S32BE, fourcc("in32"), 0},
    {AV_CODEC_ID_PCM_F32BE, fourcc("fl32"), 0},
    {AV_CODEC_ID_PCM_F64BE, fourcc("fl64"), 0},
    {AV_CODEC_ID_PCM_S24LE, fourcc("lpcm"), 0x4 | 0x8},
    {AV_CODEC_ID_PCM_S32LE, fourcc("lpcm"), 0x4 | 0x8},
    {AV_CODEC_ID_PCM_F32LE, fourcc("lpcm"), 0x1 | 0x8},
    {AV_CODEC_ID_PCM_F64LE, fourcc("lpcm"), 0x1 | 0x8},
};

// PCM is looked up first and returns from the loop, so the code after it deals with compressed
// codecs only. Each break in the switch leads to the shared error text at the end.
std::optional<ImportedDescription> soundFor(const AVCodecParameters& p, std::string& error) {
    SoundLayout s;
    s.channels = p.ch_layout.nb_channels;
    s.rate = p.sample_rate;
    if (s.channels <= 0 || s.rate <= 0) {
        error = "the sound stream has no channels or rate";
        return std::nullopt;
    }
    for (const Pcm& pcm : kPcm) {
        if (pcm.id != p.codec_id)
            continue;
        s.bits = av_get_bits_per_sample(p.codec_id);
        // Bytes of one sample for all channels together: 24-bit stereo gives 24 / 8 * 2 = 6.
        s.bytesPerFrame = s.bits / 8 * s.channels;
        s.lpcmFlags = pcm.lpcmFlags;
        return ImportedDescription{soundDescription(pcm.format, s, {}), true, s.bytesPerFrame};
    }
    // Must be nonzero, since zero would make soundDescription write an uncompressed layout. 1024
    // stands in when the stream does not tell its frame size.
    s.framesPerPacket = p.frame_size > 0 ? uint32_t(p.frame_size) : 1024;
    switch (p.codec_id) {
        case AV_CODEC_ID_AAC:
            if (p.extradata_size <= 0)
                break;  // ADTS framing: not what a movie stores
            return ImportedDescription{soundDescription(fourcc("mp4a"), s, mp4aWave(p))};
        case AV_CODEC_ID_MP3:
            return ImportedDescription{soundDescription(fourcc(".mp3"), s, {})};
        case AV_CODEC_ID_MP2:
            return ImportedDescription{soundDescription(fourcc(".mp2"), s, {})};
        case AV_CODEC_ID_AC3:
            return ImportedDescription{soundDescription(fourcc("ac-3"), s, {})};
        default:
            break;
    }
    error = std::string("the sound codec ") + avcodec_get_name(p.codec_id) +
            " cannot be stored in a movie as it is";
    return std::nullopt;
}

std::optional<ImportedDescription> videoFor(const AVCodecParameters& p, std::string& error) {
    // A size of zero or less gives an empty copy, which the cases below test before they read the
    // first byte.
    const Bytes extradata(p.extradata, p.extradata + std::max(p.extradata_size, 0));
    ByteWriter ext;
    switch (p.codec_id) {
        case AV_CODEC_ID_H264:
            // Length-prefixed samples with an avcC record; byte-stream H.264 is not that.
            if (extradata.empty() || extradata[0] != 1)
                break;
            // The record goes in as it is. Its first byte is the version, 1, while byte-stream
            // headers begin with the zeros of a start code, which is how the test above tells them
            // apart.
            atom(ext, fourcc("avcC"), extradata);
            return ImportedDescription{videoDescription(fourcc("avc1"), p, "H.264", ext.take())};
        case AV_CODEC_ID_HEVC:
            if (extradata.empty() || extradata[0] != 1)
                break;
            atom(ext, fourcc("hvcC"), extradata);
            return ImportedDescription{videoDescription(fourcc("hvc1"), p, "HEVC", ext.take())};
        case AV_CODEC_ID_MPEG4:
            // Missing configuration is accepted here, unlike for H.264 and HEVC: the descriptor is
            // then written without its configuration part.
            atom(ext, fourcc("esds"), esdsPayload(0x20, true, extradata.data(), extradata.size()));
            return ImportedDescription{videoDescription(fourcc("mp4v"), p, "MPEG-4 Video", ext.take())};
        case AV_CODEC_ID_MJPEG:
            return ImportedDescription{videoDescription(fourcc("jpeg"), p, "Photo - JPEG", {})};
        case AV_CODEC_ID_MPEG2VIDEO:
            return ImportedDescription{videoDescription(fourcc("m2v1"), p, "MPEG-2 Video", {})};
        case AV_CODEC_ID_MPEG1VIDEO:
            return ImportedDescription{videoDescription(fourcc("m1v "), p, "MPEG-1 Video", {})};
        default:
            break;
    }
    error = std::string("the video codec ") + avcodec_get_name(p.codec_id) +
            " cannot be stored in a movie as it is";
    return std::nullopt;
}

}  // namespace

// Descriptors nest: 3 holds 4 and 6, and 4 holds the configuration as 5. Each length precedes its
// body, so the parts are built from the inside out. Two configuration bytes give a decoder part of
// 13 + 7 = 20 bytes, a stream body of 3 + 25 + 6 = 34 and a payload of 4 + 39 = 43.
Bytes esdsPayload(uint8_t objectType, bool video, const uint8_t* config, size_t configSize) {
    ByteWriter decoderConfig;
    decoderConfig.u8(objectType);
    // Visual is 4 and audio 5, so 4 << 2 | 1 = 0x11 and 5 << 2 | 1 = 0x15.
    decoderConfig.u8(video ? 0x11 : 0x15);  // stream type (visual / audio) << 2 | 1
    decoderConfig.u24(0);                   // buffer size
    decoderConfig.u32(0);                   // maximum bit rate
    decoderConfig.u32(0);                   // average bit rate
    if (configSize > 0)
        descriptor(decoderConfig, 5, Bytes(config, config + configSize));
    ByteWriter es;
    es.u16(0);  // ES_ID
    es.u8(0);   // flags
    descriptor(es, 4, decoderConfig.take());
    descriptor(es, 6, Bytes{0x02});  // SL config: predefined for MP4
    ByteWriter w;
    w.u32(0);  // version and flags
    descriptor(w, 3, es.take());
    return w.take();
}

std::optional<ImportedDescription> importedDescription(const AVCodecParameters& stream, std::string& error) {
    if (stream.codec_type == AVMEDIA_TYPE_AUDIO)
        return soundFor(stream, error);
    if (stream.codec_type == AVMEDIA_TYPE_VIDEO)
        return videoFor(stream, error);
    // The type's name is null for an unknown type, and a string cannot be built from null, hence
    // the fallback word. A subtitle stream gives "a subtitle stream is not imported".
    error =
        std::string("a ") +
        (av_get_media_type_string(stream.codec_type) ? av_get_media_type_string(stream.codec_type) : "data") +
        " stream is not imported";
    return std::nullopt;
}

}  // namespace av
