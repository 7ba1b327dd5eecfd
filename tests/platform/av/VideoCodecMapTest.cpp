/*
 * Checks which decoder, set-up data and palette a video sample description leads to. The
 * descriptions are built byte by byte: fixed image fields first, then an optional colour table and
 * extension atoms. Each goes through videoCodecFor, which returns a codec or fills an error text.
 * Tests that need another depth or colour table overwrite the fixed bytes before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/av/VideoCodecMap.h"

namespace {

// Movie files store numbers with the high byte first: 13 becomes 00 00 00 0D.
mov::Bytes be32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// A video description body (after size and format) of 160x120 at depth 24 with extensions.
mov::SampleDescription description(const char (&format)[5], const mov::Bytes& extensions = {}) {
    mov::SampleDescription d;
    d.format = mov::fourcc(format);
    // The fixed fields take 78 bytes, and extensions start at offset 78. Offsets here are 8 lower
    // than in the whole entry, which begins with size and format. Bytes 76 and 77, the colour
    // table's id, stay 0 unless a test sets them.
    d.body.assign(78, 0);
    d.body[7] = 1;                     // data reference index
    d.body[24] = 0, d.body[25] = 160;  // width
    d.body[26] = 0, d.body[27] = 120;  // height
    d.body[74] = 0, d.body[75] = 24;   // depth
    d.body.insert(d.body.end(), extensions.begin(), extensions.end());
    return d;
}

// The size includes the 8 bytes of size and type, so a 5-byte record makes an atom of 13.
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
        // Older desktop programs and phones.
        {"rpza", AV_CODEC_ID_RPZA},       {"smc ", AV_CODEC_ID_SMC},        {"cvid", AV_CODEC_ID_CINEPAK},
        {"SVQ1", AV_CODEC_ID_SVQ1},       {"SVQ3", AV_CODEC_ID_SVQ3},       {"h263", AV_CODEC_ID_H263},
        {"s263", AV_CODEC_ID_H263},       {"mjp2", AV_CODEC_ID_JPEG2000},   {"8BPS", AV_CODEC_ID_8BPS},
        // Through the table of AVI files, as libavformat reads QuickTime.
        {"XVID", AV_CODEC_ID_MPEG4},
    };
    for (const Case& c : cases) {
        mov::SampleDescription d = description("xxxx");
        // description() takes a literal of known length and the row holds a pointer, so the format
        // is put together here. The casts to uint8_t keep a negative char from spreading its sign
        // over the higher bytes.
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
    EXPECT_FALSE(av::videoCodecFor(description("zzzz"), error));
    EXPECT_EQ(error, "no decoder for 'zzzz'");
    // A description too short to hold the image fields is not guessed at.
    mov::SampleDescription shortOne = description("avc1");
    // Twenty bytes end before the width at offset 24. The format is one that has a decoder, yet
    // the result is empty, with the same message as for an unknown format.
    shortOne.body.resize(20);
    EXPECT_FALSE(av::videoCodecFor(shortOne, error));
    EXPECT_EQ(error, "no decoder for 'avc1'");
}

TEST(VideoCodecMap, TakesTheConfigurationRecordAsExtradata) {
    const mov::Bytes record{1, 0x64, 0, 0x1f, 0xff};
    // 'pasp' stands first so that the search has to step over an atom to reach 'avcC'. The
    // extradata expected is the record without its atom header.
    auto withPasp = atom("pasp", {0, 0, 0, 1, 0, 0, 0, 1});
    auto avcC = atom("avcC", record);
    withPasp.insert(withPasp.end(), avcC.begin(), avcC.end());
    // Read as an atom these bytes would have size 0, so the walk must cope with them at the end.
    withPasp.insert(withPasp.end(), 4, 0);  // the optional four zero bytes
    std::string error;
    auto codec = av::videoCodecFor(description("avc1", withPasp), error);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->extradata, record);
}

// The SVQ3 decoder searches the whole 'SMI ' atom, header included, for its sequence header.
TEST(VideoCodecMap, HandsSvq3ItsWholeSmiAtom) {
    // Unlike 'avcC' above, the expected extradata keeps the header: 8 + 13 = 21 bytes.
    const auto smi = atom("SMI ", {'S', 'E', 'Q', 'H', 0, 0, 0, 5, 1, 2, 3, 4, 5});
    std::string error;
    auto codec = av::videoCodecFor(description("SVQ3", smi), error);
    ASSERT_TRUE(codec) << error;
    EXPECT_EQ(codec->extradata, smi);
}

// An indexed picture's colours come from the description's table (its entries' first field is
// an index, not an opacity); the extension atoms follow that table.
TEST(VideoCodecMap, ReadsTheColourTableOfAnIndexedPicture) {
    mov::SampleDescription d = description("smc ");
    d.body[75] = 8;                    // depth
    d.body[76] = 0, d.body[77] = 0;    // the colour table follows
    // After an 8-byte head each entry has four 16-bit fields: index, red, green, blue. The high
    // byte of each colour is kept, so 0x1212, 0x3434, 0x5656 become 0xff123456, with full opacity
    // added.
    const mov::Bytes table{0, 0, 0, 0, 0x80, 0, 0, 1,     // first 0, flags, last 1
                           0, 0, 0xff, 0xff, 0, 0, 0, 0,  // 0: red
                           0, 1, 0x12, 0x12, 0x34, 0x34, 0x56, 0x56};
    d.body.insert(d.body.end(), table.begin(), table.end());
    const auto glbl = atom("glbl", {7, 7});
    d.body.insert(d.body.end(), glbl.begin(), glbl.end());
    std::string error;
    auto codec = av::videoCodecFor(d, error);
    ASSERT_TRUE(codec) << error;
    ASSERT_TRUE(codec->palette);
    EXPECT_EQ((*codec->palette)[0], 0xffff0000u);
    EXPECT_EQ((*codec->palette)[1], 0xff123456u);
    // The table ends at entry 1; entries beyond it are opaque black.
    EXPECT_EQ((*codec->palette)[2], 0xff000000u);
    EXPECT_EQ(codec->depth, 8);
    // Finding 'glbl' means the table's 24 bytes (8 + 2 * 8) were skipped before the atoms were
    // read.
    EXPECT_EQ(codec->extradata, (mov::Bytes{7, 7}));

    // Greyscale (depth 8 + 32) with the default table: a ramp from white.
    mov::SampleDescription grey = description("raw ");
    // 40 is 32 + 8: the 32 marks grey, and the depth reported below is the 8 bits that remain.
    grey.body[75] = 40;
    grey.body[76] = 0xff, grey.body[77] = 0xff;
    codec = av::videoCodecFor(grey, error);
    ASSERT_TRUE(codec && codec->palette);
    EXPECT_EQ((*codec->palette)[0], 0xffffffffu);
    EXPECT_EQ((*codec->palette)[255], 0xff000000u);
    EXPECT_EQ(codec->depth, 8);
}

// The system's standard colours where the description names them (as ffmpeg gives them).
TEST(VideoCodecMap, TakesTheSystemsStandardColours) {
    struct Standard {
        int bits;
        std::vector<uint32_t> first;
    };
    // For 1 and 2 bits these are the complete tables; for 4 and 8 bits they are the first four
    // colours of 16 and 256.
    for (const Standard& c : {Standard{1, {0xffffffff, 0xff000000}},
                              Standard{2, {0xffffffff, 0xffacacac, 0xff555555, 0xff000000}},
                              Standard{4, {0xffffffff, 0xfffcf305, 0xffff6402, 0xffdd0806}},
                              Standard{8, {0xffffffff, 0xffffffcc, 0xffffff99, 0xffffff66}}}) {
        mov::SampleDescription d = description("rle ");
        d.body[75] = uint8_t(c.bits);
        d.body[76] = 0xff, d.body[77] = 0xff;
        std::string error;
        auto codec = av::videoCodecFor(d, error);
        ASSERT_TRUE(codec && codec->palette) << c.bits;
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ((*codec->palette)[i], c.first[i]) << c.bits << " bits, colour " << i;
    }
    mov::SampleDescription d = description("rle ");
    d.body[75] = 8;
    d.body[76] = 0xff, d.body[77] = 0xff;
    std::string error;
    auto codec = av::videoCodecFor(d, error);
    ASSERT_TRUE(codec && codec->palette);
    // The cube has six levels per channel in steps of 0x33, from white down, with blue changing
    // fastest. 214 = 5 * 36 + 5 * 6 + 4, so red and green are at 0 and blue at 0x33. Its black
    // would be 215, but that place begins the ramps, and black comes last at 255.
    EXPECT_EQ((*codec->palette)[214], 0xff000033u);  // the cube's last colour before black
    EXPECT_EQ((*codec->palette)[215], 0xffee0000u);  // the reds
    EXPECT_EQ((*codec->palette)[254], 0xff111111u);  // the greys
    EXPECT_EQ((*codec->palette)[255], 0xff000000u);
}

TEST(VideoCodecMap, ReadsTheDecoderConfigurationOfEsds) {
    const mov::Bytes config{0x00, 0x00, 0x01, 0xb0, 0x01};
    // ES descriptor > decoder config (object type) > decoder specific info.
    mov::Bytes decSpecific{0x05, uint8_t(config.size())};
    decSpecific.insert(decSpecific.end(), config.begin(), config.end());
    auto esdsFor = [&](uint8_t objectType) {
        // The 13 counts the fixed bytes from the object type to the last zero; with the 7 nested
        // bytes the length is 20.
        mov::Bytes decConfig{
            0x04, uint8_t(13 + decSpecific.size()), objectType, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        decConfig.insert(decConfig.end(), decSpecific.begin(), decSpecific.end());
        // The length is spread over three bytes, seven bits in each, and a set high bit says that
        // more follow. The two 0x80 bytes add nothing, so the value is 3 + 22 = 25; a reader that
        // expects one length byte would lose its place.
        mov::Bytes es{0x03, 0x80, 0x80, uint8_t(3 + decConfig.size()), 0, 1, 0};
        es.insert(es.end(), decConfig.begin(), decConfig.end());
        // The version and flags of 'esds' come before the first descriptor.
        mov::Bytes payload{0, 0, 0, 0};
        payload.insert(payload.end(), es.begin(), es.end());
        return atom("esds", payload);
    };
    std::string error;
    auto mpeg4 = av::videoCodecFor(description("mp4v", esdsFor(0x20)), error);
    ASSERT_TRUE(mpeg4);
    EXPECT_EQ(mpeg4->id, AV_CODEC_ID_MPEG4);
    EXPECT_EQ(mpeg4->extradata, config);
    // The format is still 'mp4v': the object type in the descriptor decides, and 0x61 gives
    // MPEG-2.
    auto mpeg2 = av::videoCodecFor(description("mp4v", esdsFor(0x61)), error);
    ASSERT_TRUE(mpeg2);
    EXPECT_EQ(mpeg2->id, AV_CODEC_ID_MPEG2VIDEO);
    EXPECT_FALSE(
        av::videoCodecFor(description("mp4v", esdsFor(0x40)), error));  // audio in a video description
}

}  // namespace
