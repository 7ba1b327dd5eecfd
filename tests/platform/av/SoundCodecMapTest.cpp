// The sound formats of libavformat's tables, with the cases the description itself decides.

#include <gtest/gtest.h>

#include "platform/av/ImportDescriptions.h"
#include "platform/av/SoundCodecMap.h"
#include "platform/mov/MovieQueries.h"
#include "platform/mov/ByteIO.h"

namespace {

// A version 0 sound description: `channels` channels of `bits` bits at 48 kHz, then `extensions`.
mov::SampleDescription description(mov::FourCC format, int bits = 16, int channels = 1,
                                   const mov::Bytes& extensions = {}) {
    // The body leaves out the atom's size and format, so offsets count from the reserved bytes.
    // The fixed fields come to 28 bytes, and the extension atoms start right after them.
    mov::ByteWriter w;
    w.zeros(6);
    w.u16(1);  // data reference index
    w.u16(0);  // version
    w.zeros(6);
    w.u16(uint16_t(channels));
    w.u16(uint16_t(bits));
    w.zeros(4);
    // The rate is 16.16 fixed point: 48000 << 16 is 0xBB800000, which fits 32 bits only when
    // unsigned, hence the suffix.
    w.u32(48000u << 16);
    w.bytes(extensions);
    return {format, w.take()};
}

// One expected mapping. `bits` goes into the description's sample size field, so one format can
// stand in several rows with different decoders.
struct Case {
    mov::FourCC format;
    int bits;
    AVCodecID id;
    bool readByChunk;
};

TEST(SoundCodecMap, MapsTheFormatsOfLibavformat) {
    using mov::fourcc;
    // The rows expected to be read by chunk are the PCM ones. The size field picks the decoder for
    // 'twos', 'sowt' and 'raw ', while 'in24' is 24 bits wide although its field says 16.
    const Case cases[] = {
        {fourcc("QDM2"), 16, AV_CODEC_ID_QDM2, false},
        {fourcc("QDMC"), 16, AV_CODEC_ID_QDMC, false},
        {fourcc("ima4"), 16, AV_CODEC_ID_ADPCM_IMA_QT, false},
        {fourcc("samr"), 16, AV_CODEC_ID_AMR_NB, false},
        {fourcc("sawb"), 16, AV_CODEC_ID_AMR_WB, false},
        {fourcc("MAC3"), 8, AV_CODEC_ID_MACE3, false},
        {fourcc("MAC6"), 8, AV_CODEC_ID_MACE6, false},
        {fourcc("agsm"), 16, AV_CODEC_ID_GSM, false},
        {fourcc(".mp2"), 16, AV_CODEC_ID_MP2, false},
        {0x6d730050, 16, AV_CODEC_ID_MP2, false},             // 'ms' + the WAVE code of MPEG audio
        {0x6d730055, 16, AV_CODEC_ID_MP3, false},             // 'ms' + MP3
        {0x6d730011, 4, AV_CODEC_ID_ADPCM_IMA_WAV, false},    // 'ms' + IMA ADPCM
        {0x6d730001, 16, AV_CODEC_ID_PCM_S16LE, true},        // 'ms' + PCM
        {0x54530055, 16, AV_CODEC_ID_MP3, false},             // 'TS' + MP3
        // Sample sizes and byte orders as libavformat chooses them.
        {fourcc("twos"), 8, AV_CODEC_ID_PCM_S8, true},
        {fourcc("twos"), 24, AV_CODEC_ID_PCM_S24BE, true},
        {fourcc("sowt"), 8, AV_CODEC_ID_PCM_S8, true},
        {fourcc("sowt"), 32, AV_CODEC_ID_PCM_S32LE, true},
        {fourcc("raw "), 8, AV_CODEC_ID_PCM_U8, true},
        {fourcc("raw "), 16, AV_CODEC_ID_PCM_S16BE, true},
        {fourcc("NONE"), 16, AV_CODEC_ID_PCM_S16BE, true},
        {fourcc("in24"), 16, AV_CODEC_ID_PCM_S24BE, true},
    };
    for (const Case& c : cases) {
        // The format alone would not tell a failing row, as 'twos' comes with both 8 and 24 bits.
        SCOPED_TRACE(mov::fourccText(c.format) + " " + std::to_string(c.bits));
        std::string error;
        auto codec = av::soundCodecFor(description(c.format, c.bits), error);
        ASSERT_TRUE(codec) << error;
        EXPECT_EQ(codec->id, c.id);
        EXPECT_EQ(codec->readByChunk, c.readByChunk);
    }
}

TEST(SoundCodecMap, ByteOrderFromEnda) {
    // Atoms nest, so the inner one is closed before the outer one. The value 1 in 'enda' means
    // little-endian, which turns 'fl32' into F32LE.
    mov::ByteWriter wave;
    size_t start = wave.beginAtom(mov::fourcc("wave"));
    size_t enda = wave.beginAtom(mov::fourcc("enda"));
    wave.u16(1);
    wave.endAtom(enda);
    wave.endAtom(start);
    std::string error;
    auto codec = av::soundCodecFor(description(mov::fourcc("fl32"), 32, 2, wave.take()), error);
    ASSERT_TRUE(codec) << error;
    EXPECT_EQ(codec->id, AV_CODEC_ID_PCM_F32LE);
    // A packet holds one sample of each channel: 2 channels of 32 bits make 8 bytes.
    EXPECT_EQ(codec->bytesPerPacket, 8);
}

// QDesign's decoders read their set-up from the whole content of 'wave'.
TEST(SoundCodecMap, QdesignTakesTheWaveContent) {
    mov::ByteWriter w;
    size_t start = w.beginAtom(mov::fourcc("wave"));
    size_t frma = w.beginAtom(mov::fourcc("frma"));
    w.u32(mov::fourcc("QDM2"));
    w.endAtom(frma);
    w.endAtom(start);
    mov::Bytes wave = w.take();
    std::string error;
    auto codec = av::soundCodecFor(description(mov::fourcc("QDM2"), 16, 2, wave), error);
    ASSERT_TRUE(codec) << error;
    // The 8 bytes skipped are the size and type of 'wave' itself. What remains is the 12-byte
    // 'frma' atom, with its own header kept.
    EXPECT_EQ(codec->extradata, mov::Bytes(wave.begin() + 8, wave.end()));
}

// An unknown format gives an empty result, and the message quotes its four characters. The text is
// compared whole, so a change of wording has to be made here too.
TEST(SoundCodecMap, NamesTheFormatItCannotDecode) {
    std::string error;
    EXPECT_FALSE(av::soundCodecFor(description(mov::fourcc("zzzz")), error));
    EXPECT_EQ(error, "no decoder for 'zzzz'");
}

// The size counts its own 8-byte header, so a 4-byte payload gives 12. The array parameter takes
// four characters and the terminator; a literal of another length does not compile.
mov::Bytes atom(const char (&type)[5], const mov::Bytes& payload) {
    mov::ByteWriter w;
    w.u32(uint32_t(payload.size() + 8));
    w.u32(mov::fourcc(type));
    w.bytes(payload);
    return w.take();
}

// An 'mp4a' description whose channel field says 2, with an AudioSpecificConfig in 'esds'.
mov::SampleDescription aac(const mov::Bytes& config, bool inWave) {
    const mov::Bytes esds = atom("esds", av::esdsPayload(0x40, false, config.data(), config.size()));
    return description(mov::fourcc("mp4a"), 16, 2, inWave ? atom("wave", esds) : esds);
}

TEST(SoundCodecMap, AacHasTheChannelsItsConfigurationNames) {
    // The bits are 5 of object type, 4 of rate index and 4 of channel configuration. 0x11 0x88
    // reads 00010 0011 0001: type 2, index 3 (48 kHz), one channel. 0xE9 starts with type 29,
    // parametric stereo, which makes two channels of one. Configuration 0 and the single byte 0x11
    // give no count, so the description's own 2 is expected.
    const struct {
        const char* what;
        mov::Bytes config;
        bool inWave;
        int channels;
    } cases[] = {
        {"mono", {0x11, 0x88}, false, 1},  // AAC LC, 48 kHz, configuration 1
        {"mono inside 'wave'", {0x11, 0x88}, true, 1},
        {"stereo", {0x11, 0x90}, false, 2},
        {"5.1", {0x11, 0xB0}, false, 6},
        {"parametric stereo from one channel", {0xE9, 0x88}, false, 2},
        {"channels left to a program config element", {0x11, 0x80}, false, 2},
        {"a configuration cut short", {0x11}, false, 2},
    };
    for (const auto& c : cases) {
        const mov::SampleDescription d = aac(c.config, c.inWave);
        std::string error;
        const auto codec = av::soundCodecFor(d, error);
        ASSERT_TRUE(codec) << c.what << ": " << error;
        EXPECT_EQ(codec->channels, c.channels) << c.what;
        // The movie model reads the channel count by its own call, so the same description goes
        // through both and they must agree.
        mov::Track track;
        track.media.handler.subtype = mov::fourcc("soun");
        track.media.samples.descriptions = {d};
        EXPECT_EQ(mov::firstSampleDescriptionInfo(track).channelCount, c.channels) << c.what;
    }
}

}  // namespace
