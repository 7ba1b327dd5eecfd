// Codecs of older desktop programs and phones, as FFmpeg writes them into QuickTime movies:
// every frame decodes to exactly the picture ffmpeg decodes, and the movie's picture draws it
// (its bar code and colours as ffmpeg's decode in RGB shows them).

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/TrackFrames.h"

namespace {

struct LegacyCase {
    const char* file;
    const char* format;
};

const LegacyCase kCases[] = {
    {"codec_rpza.mov", "rpza"}, {"codec_smc.mov", "smc "},  {"codec_cvid.mov", "cvid"},
    {"codec_svq1.mov", "SVQ1"}, {"codec_h263.mov", "h263"}, {"codec_s263.mov", "s263"},
};

// The frame's bytes packed as ffmpeg's raw output packs them; the colours of an indexed picture
// without their opacity, which QuickTime's colour tables do not have.
std::vector<uint8_t> packed(const AVFrame& frame) {
    const auto format = AVPixelFormat(frame.format);
    std::vector<uint8_t> bytes(size_t(av_image_get_buffer_size(format, frame.width, frame.height, 1)));
    av_image_copy_to_buffer(bytes.data(), int(bytes.size()), frame.data, frame.linesize, format, frame.width,
                            frame.height, 1);
    return bytes;
}

void withoutPaletteAlpha(std::vector<uint8_t>& bytes, AVPixelFormat format) {
    if (format != AV_PIX_FMT_PAL8 || bytes.size() < 1024)
        return;
    for (size_t i = bytes.size() - 1024 + 3; i < bytes.size(); i += 4)
        bytes[i] = 0;  // the high byte of each little-endian ARGB word
}

// The mean difference of the colour values of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += std::abs(int(p[x]) - int(q[x]));
    }
    return sum / (double(a.width()) * a.height() * 3);
}

class LegacyCodec : public ::testing::TestWithParam<LegacyCase> {};

// Every frame of the movie's video track decodes as ffmpeg decodes it, and the movie draws it.
void expectDecodesAsFfmpeg(const std::string& path, const char* format) {
    const LegacyCase c{path.c_str(), format};
    mov::Movie movie = openMovie(path);
    const mov::Track* track = firstTrackOfType(movie, "vide");
    ASSERT_TRUE(track);
    ASSERT_EQ(mov::fourccText(track->media.samples.descriptions.at(0).format), c.format);

    LogCapture log;
    av::TrackFrames frames(*track, 1, 4);
    av::FramePtr first = frames.frameAt(*track, 0);
    ASSERT_TRUE(first) << log.messages.join("\n").toStdString();
    const auto format = AVPixelFormat(first->format);
    const std::string reference = movtest::runCommand(
        "ffmpeg -nostdin -hide_banner -loglevel error -i " + movtest::quoted(path) +
        " -map 0:v:0 -f rawvideo -pix_fmt " + av_get_pix_fmt_name(format) + " -");
    const size_t frameBytes = packed(*first).size();
    ASSERT_GT(frameBytes, 0u);
    ASSERT_EQ(reference.size() % frameBytes, 0u);
    const size_t count = reference.size() / frameBytes;
    ASSERT_EQ(frames.index().size(), count);
    for (size_t n = 0; n < count; ++n) {
        av::FramePtr frame = frames.frameAt(*track, n);
        ASSERT_TRUE(frame) << n;
        std::vector<uint8_t> ours = packed(*frame);
        std::vector<uint8_t> theirs(reference.begin() + long(n * frameBytes),
                                    reference.begin() + long((n + 1) * frameBytes));
        withoutPaletteAlpha(ours, format);
        withoutPaletteAlpha(theirs, format);
        ASSERT_TRUE(ours == theirs) << c.file << " frame " << n << " differs";
    }

    const int width = first->width, height = first->height;
    const std::string rgb = movtest::runCommand("ffmpeg -nostdin -hide_banner -loglevel error -i " +
                                                movtest::quoted(path) + " -map 0:v:0 -f rawvideo -pix_fmt rgb24 -");
    const size_t rgbBytes = size_t(width) * size_t(height) * 3;
    ASSERT_EQ(rgb.size(), rgbBytes * count);
    // Drawn in playing order: some of these encoders mark every frame a sync sample although
    // it only updates the last one (ffmpeg shows the same when it seeks to one).
    av::FrameServices services(movie);
    for (int n = 0; n < int(count); ++n) {
        auto picture = services.pictureAt((n + 0.5) / 25);
        ASSERT_TRUE(picture) << n;
        ASSERT_EQ(picture->size(), QSize(width, height));
        const QImage theirs(reinterpret_cast<const uchar*>(rgb.data()) + size_t(n) * rgbBytes, width, height,
                            width * 3, QImage::Format_RGB888);
        EXPECT_EQ(frameNumber(*picture), frameNumber(theirs)) << c.file << " frame " << n;
        EXPECT_LT(meanDifference(picture->convertToFormat(QImage::Format_RGB888), theirs), 3.0) << c.file;
    }
}

TEST_P(LegacyCodec, DecodesAsFfmpegDoes) {
    expectDecodesAsFfmpeg(fixture(GetParam().file), GetParam().format);
}

// An indexed picture whose description names the system's standard colours instead of holding
// a table of its own.
TEST(LegacyCodec, TheSystemsStandardColours) {
    movtest::ScratchFolder scratch;
    const std::string path = scratch.file("smc-standard.mov");
    mov::Bytes file = movtest::readWholeFile(fixture("codec_smc.mov"));
    const size_t body = movtest::findAtom(file, "smc ") + 8;
    ASSERT_EQ(file.at(body + 76) << 8 | file.at(body + 77), 0);  // a table of its own ...
    file.at(body + 76) = file.at(body + 77) = 0xff;               // ... no more
    movtest::writeWholeFile(path, file);
    expectDecodesAsFfmpeg(path, "smc ");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyCodec, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(6, name.size() - 10);  // codec_xxxx.mov
});

}  // namespace
