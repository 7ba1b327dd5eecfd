// What an export shows of a cropped movie, judged by ffprobe and ffmpeg, and where FFmpeg's own
// messages go, from the first picture decoded or the first export on.

#include <QtGlobal>
#include <cstdlib>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

#include "ExportTestSupport.h"
#include "platform/av/FfmpegSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/MovieExporter.h"
#include "platform/mov/ClipMask.h"

using namespace exporttest;

namespace {

av::ExportSettings h264() {
    av::ExportSettings s;
    s.format = av::ExportFormat::QuickTimeH264;
    return s;
}

TEST(ExportCrop, ACroppedMovieIsExportedAsTheBoxItKeeps) {
    movtest::ScratchFolder folder;
    mov::Movie movie = openFixture("h264_aac_tc25.mov");  // 160 x 120
    mov::Bitmap mask(160, 120);
    for (int y = 30; y < 90; ++y)
        for (int x = 40; x < 120; ++x)
            mask.set(x, y, true);
    ASSERT_TRUE(mov::setTrackClipMask(movie.tracks[0], mask));
    const std::string out = folder.file("cropped.mov");
    ASSERT_TRUE(av::exportMovie(movie, out, h264()).ok());
    const auto streams = probeStreams(out);
    ASSERT_FALSE(streams.empty());
    EXPECT_EQ(streams[0].at("width"), "80");
    EXPECT_EQ(streams[0].at("height"), "60");

    // Frame for frame the part of the source that the crop keeps, as ffmpeg cuts it itself.
    const std::string source = folder.file("source-cut.mov");
    movtest::runCommand("ffmpeg -v error -nostdin -i " + movtest::quoted(movtest::fixture("h264_aac_tc25.mov")) +
                        " -vf crop=80:60:40:30 -c:v libx264 -qp 0 -an " + movtest::quoted(source));
    const auto exported = decodedPictures(out, 80, 60), expected = decodedPictures(source, 80, 60);
    ASSERT_EQ(exported.size(), expected.size());
    for (size_t k = 0; k < exported.size(); k += 25) {
        double difference = 0;
        for (size_t i = 0; i < exported[k].size(); ++i)
            difference += std::abs(int(uint8_t(exported[k][i])) - int(uint8_t(expected[k][i])));
        EXPECT_LT(difference / double(exported[k].size()), 6.0) << "frame " << k;
    }
}

struct Told {
    QtMsgType type;
    std::string category, text;
};
std::mutex toldLock;
std::vector<Told> told;

void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(toldLock);
    told.push_back({type, context.category ? context.category : "", text.toStdString()});
}

// What FFmpeg's log shows of an info line, a warning told in two pieces and an error.
std::vector<Told> toldThroughFfmpeg() {
    told.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    av_log(nullptr, AV_LOG_INFO, "an encoder's statistics\n");
    av_log(nullptr, AV_LOG_WARNING, "a warning told ");
    av_log(nullptr, AV_LOG_WARNING, "in two pieces\n");
    av_log(nullptr, AV_LOG_ERROR, "an error\n");
    qInstallMessageHandler(previous);
    return told;
}

void expectOnlyWarningsThroughTheProgramsLog() {
    EXPECT_EQ(av_log_get_level(), AV_LOG_WARNING);
    const std::vector<Told> lines = toldThroughFfmpeg();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].category, "korvel.ffmpeg");
    EXPECT_EQ(lines[0].type, QtWarningMsg);
    EXPECT_EQ(lines[0].text, "a warning told in two pieces");
    EXPECT_EQ(lines[1].type, QtCriticalMsg);
    EXPECT_EQ(lines[1].text, "an error");
}

TEST(ExportLog, FfmpegTellsOnlyWarningsAndTellsThemThroughTheProgramsLog) {
    movtest::ScratchFolder folder;
    ASSERT_TRUE(av::exportMovie(openFixture("h264_aac_tc25.mov"), folder.file("out.mov"), h264()).ok());
    expectOnlyWarningsThroughTheProgramsLog();
}

// A damaged frame met while playing, before any export, is told the same way.
TEST(ExportLog, TheFirstPictureDecodedRoutesFfmpegsLog) {
    if (av_log_get_level() == AV_LOG_WARNING)
        GTEST_SKIP() << "FFmpeg's log is already routed by an earlier test: this test proves its claim only when "
                        "it runs alone in its process";
    const mov::Movie movie = openFixture("h264_aac_tc25.mov");
    av::FrameServices frames(movie);
    ASSERT_TRUE(frames.pictureAt(0.5));
    expectOnlyWarningsThroughTheProgramsLog();
}

// A line longer than any buffer for a piece comes whole, and the next one on its own.
TEST(ExportLog, ALongLineIsToldWhole) {
    av::routeFfmpegLog();
    const std::string longLine(5000, 'x');
    told.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keep);
    av_log(nullptr, AV_LOG_WARNING, "%s\n", longLine.c_str());
    av_log(nullptr, AV_LOG_WARNING, "the next line\n");
    qInstallMessageHandler(previous);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].text, longLine);
    EXPECT_EQ(told[1].text, "the next line");
}

}  // namespace
