#include <gtest/gtest.h>

#include <algorithm>
#include <random>

extern "C" {
#include <libavutil/frame.h>
}

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/Importer.h"
#include "platform/av/TrackFrames.h"
#include "platform/mov/MovieFile.h"

namespace {

// Every frame of the first video stream as ffmpeg decodes it (each once, none repeated or
// dropped to keep a rate), planar 4:2:0.
std::vector<uint8_t> ffmpegFrames(const std::string& path, const std::string& seek = {}) {
    std::string command = "ffmpeg -nostdin -hide_banner -loglevel error " +
                          (seek.empty() ? "" : "-ss " + seek + " ") + "-i '" + path +
                          "' -map 0:v:0 -fps_mode passthrough " + (seek.empty() ? "" : "-frames:v 1 ") +
                          "-f rawvideo -pix_fmt yuv420p -";
    const std::string out = movtest::runCommand(command);
    return std::vector<uint8_t>(out.begin(), out.end());
}

// Whether the frame's planes equal a packed 4:2:0 picture.
::testing::AssertionResult samePicture(const AVFrame& frame, const uint8_t* expected) {
    if (frame.format != AV_PIX_FMT_YUV420P)
        return ::testing::AssertionFailure() << "format " << frame.format;
    const int w = frame.width, h = frame.height;
    const int widths[3] = {w, w / 2, w / 2}, heights[3] = {h, h / 2, h / 2};
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < heights[p]; ++y) {
            if (!std::equal(expected, expected + widths[p], frame.data[p] + y * frame.linesize[p]))
                return ::testing::AssertionFailure() << "plane " << p << " row " << y << " differs";
            expected += widths[p];
        }
    }
    return ::testing::AssertionSuccess();
}

// A movie whose video holds B-frames: opened, or imported from a foreign file into `folder`.
struct BFrameCase {
    const char* name;
    const char* fixture;
    bool imported;
};

void PrintTo(const BFrameCase& c, std::ostream* os) {
    *os << c.name;
}

const BFrameCase kBFrameCases[] = {
    {"MovieWithCompositionOffsets", "h264_bframes.mov", false},
    // Stored in decode order without composition offsets: the decoder gives the showing order.
    {"Mpeg4AviImport", "mpeg4_bframes.avi", true},
    {"XvidPackedAviImport", "xvid_packed.avi", true},
    {"RawH264Import", "h264_bframes.h264", true},
    {"RawHevcImport", "hevc_bframes.hevc", true},
    {"RemuxedAviMovie", "mpeg4_bframes_remux.mov", false},
};

mov::Movie openOrImport(const BFrameCase& c, const movtest::ScratchFolder& folder) {
    mov::Movie movie;
    const mov::Status s = c.imported ? av::importMovieFile(fixture(c.fixture), folder.path().string(), movie)
                                     : mov::openMovieFile(fixture(c.fixture), movie);
    EXPECT_TRUE(s.ok()) << s.message;
    return movie;
}

// The bar code of a 160 x 120 picture's luma plane, to tell in a failure which frame came.
int barCodeOf(const uint8_t* luma, int stride) {
    return frameNumber(QImage(luma, 160, 120, stride, QImage::Format_Grayscale8));
}

class ExactDecode : public ::testing::TestWithParam<std::tuple<BFrameCase, int>> {};

TEST_P(ExactDecode, EveryFrameInAnyOrder) {
    const auto& [c, threads] = GetParam();
    movtest::ScratchFolder folder;
    mov::Movie movie = openOrImport(c, folder);
    const mov::Track* video = firstTrackOfType(movie, "vide");
    ASSERT_TRUE(video);
    const mov::Track& track = *video;
    const std::vector<uint8_t> reference = ffmpegFrames(fixture(c.fixture));
    const size_t frameBytes = 160 * 120 * 3 / 2;
    ASSERT_EQ(reference.size() % frameBytes, 0u);
    const size_t count = reference.size() / frameBytes;
    ASSERT_GE(count, 48u);

    LogCapture log;
    av::TrackFrames frames(track, threads, 8);
    ASSERT_EQ(frames.index().size(), count);
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(3));
    for (size_t i = 0; i < count; ++i)
        order.push_back(i);  // stepping forward
    for (size_t i = count; i-- > 0;)
        order.push_back(i);  // and back
    for (size_t position : order) {
        av::FramePtr f = frames.frameAt(track, position);
        ASSERT_TRUE(f) << position << ": " << log.messages.join("\n").toStdString();
        ASSERT_TRUE(samePicture(*f, reference.data() + position * frameBytes))
            << "frame " << position << ": " << barCodeOf(f->data[0], f->linesize[0]) << " for "
            << barCodeOf(reference.data() + position * frameBytes, 160);
    }
    EXPECT_TRUE(log.messages.isEmpty()) << log.messages.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Movies, ExactDecode,
                         ::testing::Combine(::testing::ValuesIn(kBFrameCases), ::testing::Values(1, 4)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "Threads";
                         });

// The movie's picture at the time of each frame is the frame ffmpeg shows there.
TEST(ExactDecode, TheImportedAvisPictureAtEveryFrameTime) {
    const BFrameCase c = kBFrameCases[1];
    movtest::ScratchFolder folder;
    mov::Movie movie = openOrImport(c, folder);
    const std::vector<uint8_t> reference = ffmpegFrames(fixture(c.fixture));
    const size_t frameBytes = 160 * 120 * 3 / 2;
    ASSERT_EQ(reference.size(), 50 * frameBytes);
    av::FrameServices frames(movie);
    for (size_t k = 0; k < 50; ++k) {
        // The bar code of ffmpeg's frame k, read from its luma plane.
        QImage grey(reference.data() + k * frameBytes, 160, 120, 160, QImage::Format_Grayscale8);
        const std::optional<QImage> picture = frames.pictureAt((double(k) + 0.5) / 25);
        ASSERT_TRUE(picture) << k;
        EXPECT_EQ(frameNumber(*picture), frameNumber(grey)) << "frame " << k;
        EXPECT_EQ(frameNumber(grey), int(k));
    }
}

TEST(ExactDecode, MatchesASeekingFfmpeg) {
    const std::string path = fixture("h264_bframes.mov");
    mov::Movie movie = openMovie(path);
    const mov::Track& track = *firstTrackOfType(movie, "vide");
    av::TrackFrames frames(track, 1, 8);
    for (int n : {37, 5, 60, 23}) {
        // ffmpeg gives the first frame that starts at or after the time.
        const std::vector<uint8_t> reference = ffmpegFrames(path, std::to_string(n / 25.0 - 0.001));
        ASSERT_EQ(reference.size(), 160u * 120 * 3 / 2);
        av::FramePtr f = frames.frameAt(track, size_t(n));
        ASSERT_TRUE(f);
        EXPECT_TRUE(samePicture(*f, reference.data())) << n;
    }
}

}  // namespace
