/*
 * Encodes a half-second clip with ffmpeg for each listed codec and checks that FrameServices
 * returns the right picture for a requested time. The frames carry their own number as a bar code,
 * so the decoded picture itself tells which frame came back. A missing libx265 skips its case,
 * while a failed encode fails it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "VideoTestSupport.h"
#include "platform/av/FrameServices.h"

namespace {

struct CodecCase {
    const char* name;
    const char* format;  // the sample description's format ffmpeg writes
    const char* size;
    // Also parsed by the test, which takes any rate with a slash as 30000/1001.
    const char* rate;
    const char* encode;  // ffmpeg output options
};

// Names go into both the file name and the test name, so they must be unique and hold only
// letters, digits or underscores.
const CodecCase kCases[] = {
    {"mpeg4", "mp4v", "160x120", "25", "-c:v mpeg4 -q:v 2 -pix_fmt yuv420p"},
    {"mpeg2", "m2v1", "160x120", "25", "-c:v mpeg2video -q:v 2 -pix_fmt yuv420p"},
    {"hevc", "hvc1", "160x120", "25",
     "-c:v libx265 -tag:v hvc1 -pix_fmt yuv420p -x265-params log-level=error"},
    {"prores", "apch", "160x120", "25", "-c:v prores_ks -profile:v 3"},
    {"prores4444", "ap4h", "160x120", "25", "-c:v prores_ks -profile:v 4 -pix_fmt yuva444p10le"},
    {"png", "png ", "160x120", "25", "-c:v png -pix_fmt rgb24"},
    {"raw", "raw ", "160x120", "25", "-c:v rawvideo -pix_fmt rgb24"},
    {"raw32", "raw ", "160x120", "25", "-c:v rawvideo -pix_fmt argb"},
    {"2vuy", "2vuy", "160x120", "25", "-c:v rawvideo -pix_fmt uyvy422"},
    {"yuv2", "yuv2", "160x120", "25", "-c:v rawvideo -pix_fmt yuyv422 -tag:v yuv2"},
    {"qtrle", "rle ", "160x120", "25", "-c:v qtrle -pix_fmt rgb24"},
    {"dvntsc", "dvc ", "720x480", "30000/1001", "-c:v dvvideo -pix_fmt yuv411p"},
    {"dvpal", "dvcp", "720x576", "25", "-c:v dvvideo -pix_fmt yuv420p"},
    {"mjpeg", "jpeg", "160x120", "25", "-c:v mjpeg -q:v 2 -pix_fmt yuvj420p"},
};

bool hasEncoder(const std::string& options) {
    if (options.find("libx265") == std::string::npos)
        return true;
    // The pipeline's status is grep's, so an ffmpeg that cannot run also counts as having no
    // encoder.
    return std::system("ffmpeg -hide_banner -encoders 2>/dev/null | grep -q libx265") == 0;
}

std::string make(const CodecCase& c) {
    const std::string path = testing::TempDir() + "codec-" + c.name + ".mov";
    // Stripe k of 16, counted from the left, is bright when bit k of frame number N is set: frame
    // 3 has stripes 0 and 1 bright.
    const std::string source =
        std::string("color=c=black:s=") + c.size + ":r=" + c.rate +
        ":d=0.5,format=gray,geq=lum='if(gt(bitand(N\\,pow(2\\,floor(X*16/W)))\\,0)\\,235\\,16)'";
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i \"" + source +
                                "\" " + c.encode + " '" + path + "'";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

class Codec : public ::testing::TestWithParam<CodecCase> {};

TEST_P(Codec, DecodesTheNumberedFrames) {
    const CodecCase& c = GetParam();
    if (!hasEncoder(c.encode))
        GTEST_SKIP() << "no encoder for " << c.name;
    const std::string path = make(c);
    ASSERT_FALSE(path.empty());
    mov::Movie movie = openMovie(path);
    const mov::Track* video = firstTrackOfType(movie, "vide");
    ASSERT_TRUE(video);
    ASSERT_EQ(mov::fourccText(video->media.samples.descriptions.at(0).format), c.format);

    // atof would stop at the slash and give 30000.
    const double fps = std::strchr(c.rate, '/') ? 30000.0 / 1001 : std::atof(c.rate);
    LogCapture log;
    av::FrameServices frames(movie);
    // Jumps back and forth instead of playing through. Half a frame is added to stay clear of
    // frame borders: at 25 fps, frame 3 is asked for at 0.14 s, within 0.12 to 0.16.
    for (int n : {0, 3, 1, 7, 2}) {
        auto picture = frames.pictureAt((n + 0.5) / fps);
        ASSERT_TRUE(picture) << c.name << " frame " << n << ": " << log.messages.join("\n").toStdString();
        EXPECT_EQ(frameNumber(*picture), n) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Codec, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
