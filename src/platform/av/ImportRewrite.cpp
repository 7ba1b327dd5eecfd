/*
 * Turns H.264, HEVC and AAC packets that carry their own framing into the bare form of a movie
 * sample, and gathers the decoder configuration on the way. packetRewriteFor picks a rewriter from
 * the codec and its extradata; the caller feeds it packets in stream order and asks for the
 * configuration once enough have passed. For H.264 and HEVC each packet is cut at its start codes
 * and the parameter sets met are remembered, to be written out later as one record. For AAC a
 * libavcodec filter does the work, and the class passes packets through it and keeps the
 * configuration it reports.
 */
#include "platform/av/ImportRewrite.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/bsf.h>
#include <libavutil/pixdesc.h>
}

namespace av {
namespace {

using Bytes = std::vector<uint8_t>;

// Big-endian; only the low 16 bits are written, which is why keepParameterSet turns away longer
// units.
void put16(Bytes& b, size_t v) {
    b.push_back(uint8_t(v >> 8));
    b.push_back(uint8_t(v));
}

// Where the next start code (00 00 01) at or past `from` begins; `size` when there is none.
size_t nextStartCode(const uint8_t* data, size_t size, size_t from) {
    // The 01 is looked for with memchr, which is much faster than looking at every byte.
    for (size_t i = from + 2; i < size;) {
        // `i` is a candidate for the 01 byte and starts two past `from`, so the zeros tested below
        // never lie before `from`.
        const void* one = std::memchr(data + i, 1, size - i);
        if (!one)
            break;
        i = size_t(static_cast<const uint8_t*>(one) - data);
        if (data[i - 1] == 0 && data[i - 2] == 0)
            return i - 2;
        // This 01 has no two zeros before it; without the step memchr would find the same byte
        // again forever.
        ++i;
    }
    return size;
}

// The NAL units of a byte stream, start codes and trailing zero bytes removed.
std::vector<std::pair<const uint8_t*, size_t>> nalUnits(const uint8_t* data, size_t size) {
    // The pairs point into `data` and own nothing. In 00 00 00 01 67 42 00 00 01 68 the codes are
    // found at 1 and 6, giving units 67 42 and 68; the extra zero of a four-byte start code falls
    // to the unit before it and is trimmed there.
    std::vector<std::pair<const uint8_t*, size_t>> units;
    for (size_t i = nextStartCode(data, size, 0); i < size;) {
        const size_t begin = i + 3;
        const size_t end = nextStartCode(data, size, begin);
        size_t last = end;
        while (last > begin && data[last - 1] == 0)
            --last;
        // Two start codes in a row give no unit, so each unit has the first byte that typeOf
        // reads.
        if (last > begin)
            units.emplace_back(data + begin, last - begin);
        i = end;
    }
    return units;
}

// The NAL unit without its emulation prevention bytes.
Bytes unescaped(const uint8_t* data, size_t size) {
    Bytes out;
    for (size_t i = 0; i < size; ++i) {
        // 00 00 03 01 becomes 00 00 01: a 03 straight after two zeros is dropped, everything else
        // is copied.
        if (i >= 2 && data[i] == 3 && data[i - 1] == 0 && data[i - 2] == 0 && out.size() >= 2 &&
            out[out.size() - 1] == 0 && out[out.size() - 2] == 0)
            continue;
        out.push_back(data[i]);
    }
    return out;
}

// The defaults, 4:2:0 with 8 bits, stand when the stream's pixel format is unknown.
struct PictureFormat {
    uint8_t chroma = 1, lumaBits = 8, chromaBits = 8;
};

PictureFormat pictureFormatOf(const AVCodecParameters& p) {
    PictureFormat f;
    if (const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(AVPixelFormat(p.format))) {
        // The first component's depth serves for chroma too. The clamp keeps depth minus 8 within
        // the three bits the records have for it: 10 bits are stored as 2.
        f.lumaBits = f.chromaBits = uint8_t(std::clamp(d->comp[0].depth, 8, 15));
        // Codes of the records: 0 grey, 1 4:2:0, 2 4:2:2, 3 4:4:4. A format halved across but not
        // down has log2_chroma_w 1 and log2_chroma_h 0, hence 2.
        f.chroma = d->nb_components < 3 ? 0 : d->log2_chroma_w == 0 ? 3 : d->log2_chroma_h == 0 ? 2 : 1;
    }
    return f;
}

// Start codes become four-byte lengths; the parameter sets seen are kept for the record.
class ByteStreamRewrite : public PacketRewrite {
  public:
    // Sets in the extradata are collected before those of any packet, so they come first in the
    // record.
    ByteStreamRewrite(const AVCodecParameters& p, bool hevc) : hevc_(hevc), format_(pictureFormatOf(p)) {
        if (p.extradata_size > 0)
            collect(p.extradata, size_t(p.extradata_size));
    }

    bool rewrite(const AVPacket& packet, Bytes& out) override {
        out.clear();
        for (auto [nal, size] : nalUnits(packet.data, size_t(packet.size))) {
            keepParameterSet(nal, size);
            // Four bytes, highest first: a unit of 291 bytes gets 00 00 01 23. Both records
            // declare this length size.
            for (int shift = 24; shift >= 0; shift -= 8)
                out.push_back(uint8_t(size >> shift));
            out.insert(out.end(), nal, nal + size);
        }
        // A packet without any start code yields nothing and counts as not rewritten.
        return !out.empty();
    }

    Bytes configuration() const override { return hevc_ ? hvcC() : avcC(); }

  private:
    // HEVC keeps the type in six bits below the top one (0x40 gives 32, a VPS), H.264 in the low
    // five (0x67 gives 7, an SPS).
    int typeOf(const uint8_t* nal) const { return hevc_ ? (nal[0] >> 1) & 0x3F : nal[0] & 0x1F; }

    void collect(const uint8_t* data, size_t size) {
        for (auto [nal, length] : nalUnits(data, size))
            keepParameterSet(nal, length);
    }

    void keepParameterSet(const uint8_t* nal, size_t size) {
        const int type = typeOf(nal);
        const bool parameterSet = hevc_ ? type >= 32 && type <= 34 : type == 7 || type == 8;
        // The lower limit lets avcC read bytes 1 to 3 of an SPS without a check of its own.
        if (!parameterSet || size < 4 || size > 0xFFFF)  // the records give each a 16-bit length
            return;
        auto& sets = sets_[hevc_ ? type - 32 : type - 7];
        Bytes unit(nal, nal + size);
        // Streams often repeat their sets, so equal ones are kept once. The limit of 31 is what
        // the five-bit SPS count in avcC can hold.
        if (sets.size() < 31 && std::find(sets.begin(), sets.end(), unit) == sets.end())
            sets.push_back(std::move(unit));
    }

    Bytes avcC() const {
        const auto& sps = sets_[0];
        const auto& pps = sets_[1];
        if (sps.empty() || pps.empty())
            return {};
        const Bytes& first = sps.front();
        // Profile, compatibility flags and level are copied from the first SPS. The low two bits
        // of 0xFF say that lengths take four bytes, and 0xE0 fills the reserved bits above the SPS
        // count.
        Bytes b{1, first[1], first[2], first[3], 0xFF, uint8_t(0xE0 | sps.size())};
        for (const auto& s : sps) {
            put16(b, s.size());
            b.insert(b.end(), s.begin(), s.end());
        }
        b.push_back(uint8_t(pps.size()));
        for (const auto& s : pps) {
            put16(b, s.size());
            b.insert(b.end(), s.begin(), s.end());
        }
        // Only these profiles carry the chroma format and bit depths at the end of the record.
        if (first[1] == 100 || first[1] == 110 || first[1] == 122 || first[1] == 144) {
            b.push_back(uint8_t(0xFC | format_.chroma));
            b.push_back(uint8_t(0xF8 | (format_.lumaBits - 8)));
            b.push_back(uint8_t(0xF8 | (format_.chromaBits - 8)));
            b.push_back(0);  // no SPS extensions
        }
        return b;
    }

    Bytes hvcC() const {
        if (sets_[0].empty() || sets_[1].empty() || sets_[2].empty())
            return {};
        // The general profile, tier and level follow the VPS's first four bytes after its header.
        const Bytes vps = unescaped(sets_[0].front().data(), sets_[0].front().size());
        // Two header bytes, four more, then the twelve copied below make 18.
        if (vps.size() < 18)
            return {};
        Bytes b{1};
        b.insert(b.end(), vps.begin() + 6, vps.begin() + 18);
        put16(b, 0xF000);   // no minimum spatial segmentation
        b.push_back(0xFC);  // parallelism unknown
        b.push_back(uint8_t(0xFC | format_.chroma));
        b.push_back(uint8_t(0xF8 | (format_.lumaBits - 8)));
        b.push_back(uint8_t(0xF8 | (format_.chromaBits - 8)));
        put16(b, 0);  // average frame rate unknown
        const int temporalLayers = ((vps[3] >> 1) & 7) + 1;
        // vps[3] holds the layer count minus one in bits 1 to 3 and the nesting flag in bit 0.
        // With 0x01 there is one layer, nested, and the byte is 8 | 4 | 3 = 0x0F; the final 3
        // again means four-byte lengths.
        b.push_back(uint8_t(temporalLayers << 3 | (vps[3] & 1) << 2 | 3));
        b.push_back(3);  // arrays: VPS, SPS, PPS
        for (int k = 0; k < 3; ++k) {
            b.push_back(uint8_t(0x80 | (32 + k)));
            put16(b, sets_[k].size());
            for (const auto& s : sets_[k]) {
                put16(b, s.size());
                b.insert(b.end(), s.begin(), s.end());
            }
        }
        return b;
    }

    bool hevc_;
    PictureFormat format_;
    // Indexed by type minus 7 or minus 32, in the order the records list them.
    std::vector<Bytes> sets_[3];  // H.264: SPS, PPS; HEVC: VPS, SPS, PPS
};

struct FilterFree {
    void operator()(AVBSFContext* c) const { av_bsf_free(&c); }
};

// ADTS headers stripped by libavcodec's filter, which gives the AudioSpecificConfig with the first
// packet.
class AdtsRewrite : public PacketRewrite {
  public:
    // Any failure leaves filter_ null, and rewrite then refuses every packet.
    explicit AdtsRewrite(const AVCodecParameters& p) {
        const AVBitStreamFilter* filter = av_bsf_get_by_name("aac_adtstoasc");
        AVBSFContext* context = nullptr;
        if (!filter || av_bsf_alloc(filter, &context) < 0)
            return;
        // Owned before the next calls, so that a failure there frees the context. The input
        // parameters must be in place before av_bsf_init.
        filter_.reset(context);
        if (avcodec_parameters_copy(context->par_in, &p) < 0 || av_bsf_init(context) < 0)
            filter_.reset();
        packet_ = av_packet_alloc();
    }
    ~AdtsRewrite() override { av_packet_free(&packet_); }

    bool rewrite(const AVPacket& packet, Bytes& out) override {
        out.clear();
        // The filter takes over the packet it is sent, so it gets a reference of its own and the
        // caller's packet stays intact.
        if (!filter_ || !packet_ || av_packet_ref(packet_, &packet) < 0)
            return false;
        if (av_bsf_send_packet(filter_.get(), packet_) < 0) {
            // A refused packet still belongs to this side.
            av_packet_unref(packet_);
            return false;
        }
        bool ok = false;
        // The filter is drained until it has no more to give, since it may refuse new input while
        // output waits. Several outputs would be joined into one sample.
        while (av_bsf_receive_packet(filter_.get(), packet_) >= 0) {
            size_t size = 0;
            // Only the first configuration is kept; later ones do not replace it.
            if (const uint8_t* config = av_packet_get_side_data(packet_, AV_PKT_DATA_NEW_EXTRADATA, &size);
                config && configuration_.empty())
                configuration_.assign(config, config + size);
            out.insert(out.end(), packet_->data, packet_->data + packet_->size);
            ok = true;
            av_packet_unref(packet_);
        }
        return ok && !out.empty();
    }

    Bytes configuration() const override {
        // When no packet brought a configuration, the filter's output parameters may still hold
        // one.
        if (configuration_.empty() && filter_ && filter_->par_out->extradata_size > 0)
            return Bytes(filter_->par_out->extradata,
                         filter_->par_out->extradata + filter_->par_out->extradata_size);
        return configuration_;
    }

  private:
    std::unique_ptr<AVBSFContext, FilterFree> filter_;
    AVPacket* packet_ = nullptr;
    Bytes configuration_;
};

// An avcC or hvcC record starts with version 1, byte-stream extradata with a zero; no extradata at
// all counts as byte stream.
bool lengthPrefixed(const AVCodecParameters& p) {
    return p.extradata_size > 0 && p.extradata[0] == 1;
}

}  // namespace

std::unique_ptr<PacketRewrite> packetRewriteFor(const AVCodecParameters& stream) {
    switch (stream.codec_id) {
        case AV_CODEC_ID_H264:
            return lengthPrefixed(stream) ? nullptr : std::make_unique<ByteStreamRewrite>(stream, false);
        case AV_CODEC_ID_HEVC:
            return lengthPrefixed(stream) ? nullptr : std::make_unique<ByteStreamRewrite>(stream, true);
        case AV_CODEC_ID_AAC:
            // Extradata here is taken as the AudioSpecificConfig, which means the packets have no
            // ADTS headers to strip.
            return stream.extradata_size > 0 ? nullptr : std::make_unique<AdtsRewrite>(stream);
        default:
            return nullptr;
    }
}

}  // namespace av
