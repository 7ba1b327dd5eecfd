#include <gtest/gtest.h>

#include <algorithm>
#include <random>

extern "C" {
#include <libavutil/frame.h>
}

#include "VideoTestSupport.h"
#include "platform/av/TrackFrames.h"

namespace {

// Every frame of the first video stream as ffmpeg decodes it, planar 4:2:0.
std::vector<uint8_t> ffmpegFrames(const std::string& path, const std::string& seek = {}) {
    std::string command = "ffmpeg -nostdin -hide_banner -loglevel error " +
                          (seek.empty() ? "" : "-ss " + seek + " ") + "-i '" + path + "' -map 0:v:0 " +
                          (seek.empty() ? "" : "-frames:v 1 ") + "-f rawvideo -pix_fmt yuv420p -";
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

class ExactDecode : public ::testing::TestWithParam<int> {};

TEST_P(ExactDecode, EveryFrameOfTheBFrameMovieInAnyOrder) {
    const std::string path = fixture("h264_bframes.mov");
    mov::Movie movie = openMovie(path);
    const mov::Track& track = *firstTrackOfType(movie, "vide");
    const std::vector<uint8_t> reference = ffmpegFrames(path);
    const size_t frameBytes = 160 * 120 * 3 / 2;
    ASSERT_EQ(reference.size() % frameBytes, 0u);
    const size_t count = reference.size() / frameBytes;
    ASSERT_GT(count, 60u);

    av::TrackFrames frames(track, GetParam(), 8);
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
        ASSERT_TRUE(f) << position;
        ASSERT_TRUE(samePicture(*f, reference.data() + position * frameBytes)) << "frame " << position;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ExactDecode, ::testing::Values(1, 4));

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
