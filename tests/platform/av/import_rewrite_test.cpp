// The import's rewrites on damaged packets: whatever the bytes, a packet is rewritten or refused,
// and the decoder configuration is whole or empty.

#include <gtest/gtest.h>

#include <vector>

#include "platform/av/ImportRewrite.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct ParametersFree {
    void operator()(AVCodecParameters* p) const { avcodec_parameters_free(&p); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};

struct DamagedPacket {
    const char* name;
    AVCodecID codec;
    Bytes bytes;
    bool rewritten;
};

std::ostream& operator<<(std::ostream& os, const DamagedPacket& c) {
    return os << c.name;
}

class DamagedPacketRewrite : public testing::TestWithParam<DamagedPacket> {};

TEST_P(DamagedPacketRewrite, IsRefusedOrRewrittenWithoutReadingPastIt) {
    const DamagedPacket& c = GetParam();
    std::unique_ptr<AVCodecParameters, ParametersFree> par(avcodec_parameters_alloc());
    par->codec_type = c.codec == AV_CODEC_ID_AAC ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    par->codec_id = c.codec;
    auto rewrite = av::packetRewriteFor(*par);
    ASSERT_TRUE(rewrite);
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    ASSERT_GE(av_new_packet(packet.get(), int(c.bytes.size())), 0);
    std::copy(c.bytes.begin(), c.bytes.end(), packet->data);
    Bytes out;
    EXPECT_EQ(rewrite->rewrite(*packet, out), c.rewritten);
    EXPECT_EQ(out.empty(), !c.rewritten);
    if (!c.rewritten)
        EXPECT_TRUE(rewrite->configuration().empty());
}

INSTANTIATE_TEST_SUITE_P(Import, DamagedPacketRewrite,
                         testing::Values(
                             // The first frame says its channels are given by a program config element, which
                             // the filter reads on past the frame's end: it leaves a packet of -1 bytes.
                             DamagedPacket{"adts_program_config_past_the_frame",
                                           AV_CODEC_ID_AAC,
                                           {0xFF, 0xFF, 0x88, 0x3F, 0x70, 0x9F, 0x63, 0xA7, 0xC7, 0xE8, 0x00,
                                            0xFD, 0x9B, 0xB8, 0x60, 0x08},
                                           false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
