// Movies whose picture is no multiple of 16 pixels wide, drawn, played and exported with several
// decoder and scaler threads, each picture against ffmpeg's decode of the same frame. libswscale
// writes past the end of short rows: a picture that gives it too little room gets stray pixels
// at the start of rows, different on every run, or a damaged heap.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <cstdlib>

#include "ExportTestSupport.h"
#include "PlaybackTestSupport.h"
#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/MovieExporter.h"
#include "platform/av/MoviePlayback.h"

namespace {

struct OddSize {
    int width, height;
};

std::ostream& operator<<(std::ostream& os, const OddSize& s) {
    return os << s.width << "x" << s.height;
}

std::string fixtureOf(const OddSize& s) {
    return fixture("odd_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".mov");
}

constexpr int kFrames = 25;
constexpr int kThreads = 4;

// ffmpeg's decode of every frame as 32-bit pixels in the byte order of a Format_RGB32 image,
// converted with libswscale's flags of the picture's quality, at `width` x `height` (the frame's
// own size unless `scaled`).
std::vector<std::string> ffmpegPictures(const std::string& file, int width, int height,
                                        bool highQuality = false, bool scaled = false) {
    const std::string flags = highQuality ? "bicubic+accurate_rnd+full_chroma_int" : "bilinear";
    const std::string scale =
        scaled ? " -vf scale=" + std::to_string(width) + ":" + std::to_string(height) + ":flags=" + flags
               : " -sws_flags " + flags;
    const std::string bytes = movtest::runCommand("ffmpeg -v error -nostdin -i " + movtest::quoted(file) +
                                                  scale + " -f rawvideo -pix_fmt bgra -");
    const size_t size = size_t(width) * size_t(height) * 4;
    std::vector<std::string> pictures;
    for (size_t at = 0; at + size <= bytes.size(); at += size)
        pictures.push_back(bytes.substr(at, size));
    return pictures;
}

// The mean difference of the colour components of two pictures of the same size.
double meanDifference(const std::string& a, const std::string& b) {
    int64_t sum = 0, count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) {
            sum += std::abs(int(uint8_t(a[i])) - int(uint8_t(b[i])));
            ++count;
        }
    return count ? double(sum) / double(count) : 0;
}

// The same pixels as ffmpeg's picture, which converts with the same libswscale.
::testing::AssertionResult sameAsFfmpeg(const QImage& image, const std::string& expected) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            for (int c = 0; c < 3; ++c)
                if (rgb.constScanLine(y)[x * 4 + c] !=
                    uint8_t(expected[(size_t(y) * rgb.width() + x) * 4 + c]))
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " differs from ffmpeg's";
    return ::testing::AssertionSuccess();
}

bool sameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (!std::equal(a.constScanLine(y), a.constScanLine(y) + a.width() * 4, b.constScanLine(y)))
            return false;
    return true;
}

av::MoviePicture::Settings withThreads(int threads) {
    av::MoviePicture::Settings settings;
    settings.threads = threads;
    return settings;
}

class OddSizes : public ::testing::TestWithParam<OddSize> {
  protected:
    void SetUp() override {
        movie = openMovie(fixtureOf(GetParam()));
        for (bool highQuality : {false, true}) {
            reference[highQuality] =
                ffmpegPictures(fixtureOf(GetParam()), GetParam().width, GetParam().height, highQuality);
            ASSERT_EQ(reference[highQuality].size(), size_t(kFrames));
        }
    }
    mov::Movie movie;
    std::vector<std::string> reference[2];  // by quality
};

TEST_P(OddSizes, DrawTheSameBytesAsOneThreadAndAsFfmpeg) {
    av::FrameServices threaded(movie, withThreads(kThreads)), again(movie, withThreads(kThreads + 4)),
        single(movie, withThreads(1));
    for (bool highQuality : {false, true})
        for (int n = 0; n < kFrames; ++n) {
            const double t = (n + 0.5) / 25;
            const auto picture = threaded.pictureAt(t, {}, highQuality);
            ASSERT_TRUE(picture) << n;
            ASSERT_EQ(picture->size(), QSize(GetParam().width, GetParam().height));
            const auto second = again.pictureAt(t, {}, highQuality),
                       one = single.pictureAt(t, {}, highQuality);
            ASSERT_TRUE(second && one) << n;
            ASSERT_TRUE(sameBytes(*picture, *second)) << "frame " << n << " differs between two runs";
            ASSERT_TRUE(sameBytes(*picture, *one)) << "frame " << n << " differs from one thread's";
            ASSERT_TRUE(sameAsFfmpeg(*picture, reference[highQuality][size_t(n)]))
                << "frame " << n << " high " << highQuality;
        }
}

// A window smaller than the movie gets the frame converted straight to its size.
TEST_P(OddSizes, DrawAtASmallerSizeAsFfmpegScales) {
    const QSize smaller((GetParam().width + 1) / 2, (GetParam().height + 1) / 2);
    av::FrameServices frames(movie, withThreads(kThreads));
    for (bool highQuality : {false, true}) {
        const std::vector<std::string> scaled =
            ffmpegPictures(fixtureOf(GetParam()), smaller.width(), smaller.height(), highQuality, true);
        ASSERT_EQ(scaled.size(), size_t(kFrames));
        for (int n = 0; n < kFrames; n += 3) {
            const auto picture = frames.pictureAt((n + 0.5) / 25, smaller, highQuality);
            ASSERT_TRUE(picture) << n;
            ASSERT_EQ(picture->size(), smaller);
            ASSERT_TRUE(sameAsFfmpeg(*picture, scaled[size_t(n)]))
                << "frame " << n << " high " << highQuality;
        }
    }
}

TEST_P(OddSizes, PlayFramesLikeFfmpeg) {
    av::MoviePlayback player(withThreads(kThreads));
    player.setMovie(&movie);
    std::vector<std::string> faults;
    int checked = 0;
    QObject::connect(&player, &av::MoviePlayback::pictureChanged, [&] {
        if (player.picture().isNull())
            return;
        const int n = std::min(frameAt(movie, player.pictureTime()), kFrames - 1);
        if (const auto close = sameAsFfmpeg(player.picture(), reference[false][size_t(n)]); !close)
            faults.push_back("frame " + std::to_string(n) + ": " + close.message());
        ++checked;
    });
    // A busy machine skips frames of a second-long movie: it is played again until enough showed.
    QElapsedTimer deadline;
    deadline.start();
    while (checked < 8 && deadline.elapsed() < 60000) {
        player.setPosition(0);
        player.play();
        spin(60, [&] { return checked >= 8 || !player.playing(); });
    }
    player.stop();
    EXPECT_GE(checked, 8);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST_P(OddSizes, ExportAsFfmpegDecodes) {
    movtest::ScratchFolder scratch;
    const std::string target = scratch.file("export.mov");
    const mov::Status s = av::exportMovie(movie, target, {});
    const QSize encoded(GetParam().width & ~1, GetParam().height & ~1);
    if (encoded.isEmpty()) {
        EXPECT_FALSE(s) << "a picture too small to encode";
        EXPECT_FALSE(s.message.empty());
        EXPECT_FALSE(std::filesystem::exists(target));
        return;
    }
    ASSERT_TRUE(s) << s.message;
    // The source decoded at the encoded size, against the export; H.264 loses a little.
    const std::vector<std::string> exported = ffmpegPictures(target, encoded.width(), encoded.height());
    const std::string scaled =
        movtest::runCommand("ffmpeg -v error -nostdin -i " + movtest::quoted(fixtureOf(GetParam())) +
                            " -vf scale=" + std::to_string(encoded.width()) + ":" +
                            std::to_string(encoded.height()) + " -f rawvideo -pix_fmt bgra -");
    ASSERT_EQ(exported.size(), size_t(kFrames));
    const size_t size = size_t(encoded.width()) * size_t(encoded.height()) * 4;
    ASSERT_EQ(scaled.size(), size * kFrames);
    for (size_t n = 0; n < exported.size(); ++n) {
        EXPECT_LT(meanDifference(exported[n], scaled.substr(n * size, size)), 8.0) << "frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OddSizes,
                         ::testing::Values(OddSize{200, 150}, OddSize{202, 113}, OddSize{360, 240},
                                           OddSize{424, 240}, OddSize{568, 320}, OddSize{600, 400},
                                           OddSize{854, 480}, OddSize{1, 1}, OddSize{4, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
