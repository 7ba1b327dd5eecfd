#include "platform/mov/AacConfig.h"

#include <array>
#include <optional>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FourCC.h"

namespace mov {

namespace {

// The fixed part of a sound description after size and format, by version.
size_t fixedPartSize(uint16_t version) {
    return version == 0 ? 28 : version == 1 ? 44 : version == 2 ? 64 : 0;
}

struct Span {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// The payload of the first atom of `type` in the span, looking inside 'wave' too.
std::optional<Span> findAtom(Span in, FourCC type) {
    size_t pos = 0;
    while (pos + 8 <= in.size) {
        ByteReader r(in.data + pos, in.size - pos);
        const uint32_t size = r.u32();
        const FourCC found = r.u32();
        if (size < 8 || size > in.size - pos)
            break;  // also the terminator inside 'wave'
        const Span payload{in.data + pos + 8, size - 8};
        if (found == type)
            return payload;
        if (found == fourcc("wave"))
            if (auto inner = findAtom(payload, type))
                return inner;
        pos += size;
    }
    return std::nullopt;
}

bool descriptor(ByteReader& r, uint8_t& tag, uint32_t& length) {
    tag = r.u8();
    length = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = r.u8();
        length = (length << 7) | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return !r.failed() && length <= r.remaining();
}

// The decoder-specific info of an 'esds' payload.
std::optional<Bytes> decoderConfig(Span esds) {
    ByteReader r(esds.data, esds.size);
    r.u32();  // version and flags
    uint8_t tag = 0;
    uint32_t length = 0;
    if (!descriptor(r, tag, length) || tag != 3)
        return std::nullopt;
    r.u16();  // ES_ID
    const uint8_t flags = r.u8();
    if (flags & 0x80)
        r.u16();
    if (flags & 0x40)
        r.skip(r.u8());
    if (flags & 0x20)
        r.u16();
    if (!descriptor(r, tag, length) || tag != 4)
        return std::nullopt;
    r.skip(13);  // object type, stream type, buffer size, bit rates
    if (!descriptor(r, tag, length) || tag != 5)
        return std::nullopt;
    Bytes config = r.bytes(length);
    return r.failed() ? std::nullopt : std::optional<Bytes>(config);
}

class BitReader {
  public:
    explicit BitReader(const Bytes& bytes) : bytes_(bytes) {}
    uint32_t bits(int n) {
        uint32_t v = 0;
        for (; n > 0; --n, ++at_) {
            if (at_ / 8 >= bytes_.size()) {
                failed_ = true;
                return 0;
            }
            v = (v << 1) | ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1);
        }
        return v;
    }
    bool failed() const { return failed_; }

  private:
    const Bytes& bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace

int32_t aacConfigChannels(const SampleDescription& description) {
    if (description.format != fourcc("mp4a"))
        return 0;
    ByteReader r(description.body);
    r.skip(8);  // reserved, data reference index
    const size_t fixed = fixedPartSize(r.u16());
    if (r.failed() || fixed == 0 || description.body.size() < fixed)
        return 0;
    const auto esds = findAtom({description.body.data() + fixed, description.body.size() - fixed}, fourcc("esds"));
    const std::optional<Bytes> config = esds ? decoderConfig(*esds) : std::nullopt;
    if (!config)
        return 0;
    BitReader bits(*config);
    uint32_t objectType = bits.bits(5);
    if (objectType == 31)
        objectType = 32 + bits.bits(6);
    if (bits.bits(4) == 15)
        bits.bits(24);  // an explicit sampling rate
    const uint32_t configuration = bits.bits(4);
    // The configurations' channel counts; 0 leaves them to a program config element.
    constexpr std::array<int32_t, 15> channels{0, 1, 2, 3, 4, 5, 6, 8, 0, 0, 0, 7, 8, 24, 8};
    if (bits.failed() || configuration >= channels.size())
        return 0;
    // Parametric stereo makes two channels of the one it carries.
    if (objectType == 29 && configuration == 1)
        return 2;
    return channels[configuration];
}

}  // namespace mov
