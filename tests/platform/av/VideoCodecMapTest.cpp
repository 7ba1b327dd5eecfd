#include <gtest/gtest.h>

#include "platform/av/VideoCodecMap.h"

namespace {

mov::Bytes be32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// A video description body (after size and format) of 160x120 at depth 24 with extensions.
mov::SampleDescription description(const char (&format)[5], const mov::Bytes& extensions = {}) {
    mov::SampleDescription d;
    d.format = mov::fourcc(format);
    d.body.assign(78, 0);
    d.body[7] = 1;                     // data reference index
    d.body[24] = 0, d.body[25] = 160;  // width
    d.body[26] = 0, d.body[27] = 120;  // height
    d.body[74] = 0, d.body[75] = 24;   // depth
    d.body.insert(d.body.end(), extensions.begin(), extensions.end());
    return d;
}

mov::Bytes atom(const char (&type)[5], const mov::Bytes& payload) {
    mov::Bytes a = be32(uint32_t(payload.size() + 8));
    auto t = be32(mov::fourcc(type));
    a.insert(a.end(), t.begin(), t.end());
    a.insert(a.end(), payload.begin(), payload.end());
    return a;
}

struct Case {
    const char* format;
    AVCodecID id;
};

TEST(VideoCodecMap, MapsTheFormatsOfRealMovies) {
    const Case cases[] = {
        {"avc1", AV_CODEC_ID_H264},       {"avc3", AV_CODEC_ID_H264},       {"hvc1", AV_CODEC_ID_HEVC},
        {"hev1", AV_CODEC_ID_HEVC},       {"mp4v", AV_CODEC_ID_MPEG4},      {"jpeg", AV_CODEC_ID_MJPEG},
        {"mjpa", AV_CODEC_ID_MJPEG},      {"mjpb", AV_CODEC_ID_MJPEGB},     {"apch", AV_CODEC_ID_PRORES},
        {"apcn", AV_CODEC_ID_PRORES},     {"apcs", AV_CODEC_ID_PRORES},     {"apco", AV_CODEC_ID_PRORES},
        {"ap4h", AV_CODEC_ID_PRORES},     {"png ", AV_CODEC_ID_PNG},        {"raw ", AV_CODEC_ID_RAWVIDEO},
        {"2vuy", AV_CODEC_ID_RAWVIDEO},   {"yuv2", AV_CODEC_ID_RAWVIDEO},   {"rle ", AV_CODEC_ID_QTRLE},
        {"dvc ", AV_CODEC_ID_DVVIDEO},    {"dvcp", AV_CODEC_ID_DVVIDEO},    {"hdv3", AV_CODEC_ID_MPEG2VIDEO},
        {"xd5c", AV_CODEC_ID_MPEG2VIDEO}, {"mx5p", AV_CODEC_ID_MPEG2VIDEO},
    };
    for (const Case& c : cases) {
        mov::SampleDescription d = description("xxxx");
        d.format = uint32_t(uint8_t(c.format[0])) << 24 | uint32_t(uint8_t(c.format[1])) << 16 |
                   uint32_t(uint8_t(c.format[2])) << 8 | uint8_t(c.format[3]);
        std::string error;
        auto codec = av::videoCodecFor(d, error);
        ASSERT_TRUE(codec) << c.format << ": " << error;
        EXPECT_EQ(codec->id, c.id) << c.format;
        EXPECT_EQ(codec->width, 160);
        EXPECT_EQ(codec->height, 120);
        EXPECT_EQ(codec->depth, 24);
    }
}

TEST(VideoCodecMap, NamesTheFormatItCannotDecode) {
    std::string error;
    EXPECT_FALSE(av::videoCodecFor(description("cvid"), error));
    EXPECT_EQ(error, "no decoder for 'cvid'");
    // A description too short to hold the image fields is not guessed at.
    mov::SampleDescription shortOne = description("avc1");
    shortOne.body.resize(20);
    EXPECT_FALSE(av::videoCodecFor(shortOne, error));
    EXPECT_EQ(error, "no decoder for 'avc1'");
}

TEST(VideoCodecMap, TakesTheConfigurationRecordAsExtradata) {
    const mov::Bytes record{1, 0x64, 0, 0x1f, 0xff};
    auto withPasp = atom("pasp", {0, 0, 0, 1, 0, 0, 0, 1});
    auto avcC = atom("avcC", record);
    withPasp.insert(withPasp.end(), avcC.begin(), avcC.end());
    withPasp.insert(withPasp.end(), 4, 0);  // the optional four zero bytes
    std::string error;
    auto codec = av::videoCodecFor(description("avc1", withPasp), error);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->extradata, record);
}

TEST(VideoCodecMap, ReadsTheDecoderConfigurationOfEsds) {
    const mov::Bytes config{0x00, 0x00, 0x01, 0xb0, 0x01};
    // ES descriptor > decoder config (object type) > decoder specific info.
    mov::Bytes decSpecific{0x05, uint8_t(config.size())};
    decSpecific.insert(decSpecific.end(), config.begin(), config.end());
    auto esdsFor = [&](uint8_t objectType) {
        mov::Bytes decConfig{
            0x04, uint8_t(13 + decSpecific.size()), objectType, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        decConfig.insert(decConfig.end(), decSpecific.begin(), decSpecific.end());
        mov::Bytes es{0x03, 0x80, 0x80, uint8_t(3 + decConfig.size()), 0, 1, 0};
        es.insert(es.end(), decConfig.begin(), decConfig.end());
        mov::Bytes payload{0, 0, 0, 0};
        payload.insert(payload.end(), es.begin(), es.end());
        return atom("esds", payload);
    };
    std::string error;
    auto mpeg4 = av::videoCodecFor(description("mp4v", esdsFor(0x20)), error);
    ASSERT_TRUE(mpeg4);
    EXPECT_EQ(mpeg4->id, AV_CODEC_ID_MPEG4);
    EXPECT_EQ(mpeg4->extradata, config);
    auto mpeg2 = av::videoCodecFor(description("mp4v", esdsFor(0x61)), error);
    ASSERT_TRUE(mpeg2);
    EXPECT_EQ(mpeg2->id, AV_CODEC_ID_MPEG2VIDEO);
    EXPECT_FALSE(
        av::videoCodecFor(description("mp4v", esdsFor(0x40)), error));  // audio in a video description
}

}  // namespace
