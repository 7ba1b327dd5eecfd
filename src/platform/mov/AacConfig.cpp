/*
 * Finds the channel count of an 'mp4a' sound description by reading its decoder configuration bit
 * by bit. aacConfigChannels works inward from the description to the 'esds' extension and its
 * descriptor, then hands the configuration bytes to audioSpecificConfigChannels. A step that fails
 * gives 0, so a caller cannot tell damage from a configuration that names no count.
 */
#include "platform/mov/AacConfig.h"

#include <array>
#include <optional>

#include "platform/mov/ByteIO.h"
#include "platform/mov/FourCC.h"
#include "platform/mov/SoundExtensions.h"

namespace mov {

namespace {

// Reads bits from the top of each byte down. Running past the end sets a flag that stays set, so a
// parser can read all its fields and test failed() once. The bytes are referred to, not copied,
// and must outlive the reader.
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
            // For at_ = 10 this takes byte 1 shifted right by 5, its third bit from the top.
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
    const size_t fixed = soundFixedPartSize(r.u16());
    // The size test also keeps the subtraction below from wrapping around.
    if (r.failed() || fixed == 0 || description.body.size() < fixed)
        return 0;
    const auto esds =
        findSoundExtension(description.body.data() + fixed, description.body.size() - fixed, fourcc("esds"));
    const std::optional<EsDescriptor> descriptor = esds ? readEsds(*esds) : std::nullopt;
    return descriptor ? audioSpecificConfigChannels(descriptor->config) : 0;
}

// The bytes 0x12 0x10 split into 00010, 0100 and 0010: object type 2, rate index 4, configuration
// 2, so two channels.
int32_t audioSpecificConfigChannels(const Bytes& config) {
    BitReader bits(config);
    uint32_t objectType = bits.bits(5);
    // 31 is an escape: six more bits follow, and a 3 in them means type 35.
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
