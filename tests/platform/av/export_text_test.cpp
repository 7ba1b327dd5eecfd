// A text track is drawn into the exported frames, where the movie picture shows it, in the
// near-lossless format and in the one whose plain movies skip the composing.

#include <QGuiApplication>

#include "ExportTestSupport.h"
#include "platform/av/FrameServices.h"
#include "platform/av/MovieExporter.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TextMedia.h"
#include "support/QtAppEnvironment.h"

using namespace exporttest;

namespace {

// Fonts need the application object.
const bool kGui = AddQtAppEnvironment<QGuiApplication>();

// The 4 s fixture with red text over its top for the first two seconds.
mov::Movie movieWithText(const std::string& textFile) {
    mov::TextTrackSettings s;
    s.trackWidth = 160;
    s.trackHeight = 40;
    s.movieTimeScale = 600;
    s.mediaTimeScale = 600;
    s.description.textBox = {0, 0, 40, 160};
    s.description.fontName = "DejaVu Sans";
    s.description.fontSize = 24;
    s.description.foreground = {0xFFFF, 0, 0};
    s.description.background = {0, 0, 0};
    s.description.justification = mov::justifyCentre;
    mov::TextTrackBuilder builder(s);
    builder.addSample("KORVEL", 1200);
    mov::Movie text;
    EXPECT_TRUE(builder.save(textFile, text).ok());
    EXPECT_TRUE(mov::openMovieFile(textFile, text).ok());

    mov::Movie movie = openFixture("h264_aac_tc25.mov");
    size_t added = 0;
    EXPECT_TRUE(mov::addEmptyTrackToMovie(text.tracks[0], movie, added).ok());
    EXPECT_TRUE(mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration),
                                        movie, movie.tracks[added - 1], 0)
                    .ok());
    return movie;
}

bool red(const std::string& rgb, size_t pixel) {
    const auto r = uint8_t(rgb[3 * pixel]), g = uint8_t(rgb[3 * pixel + 1]), b = uint8_t(rgb[3 * pixel + 2]);
    return r > 150 && g < 90 && b < 90;
}

class ExportText : public ::testing::TestWithParam<av::ExportFormat> {};

TEST_P(ExportText, TheTextIsBurntIntoTheFramesItShowsIn) {
    movtest::ScratchFolder folder;
    const mov::Movie movie = movieWithText(folder.file("text.mov"));
    const std::string out = folder.file("exported");
    av::ExportSettings settings;
    settings.format = GetParam();
    ASSERT_TRUE(av::exportMovie(movie, out, settings).ok());
    const auto pictures = decodedPictures(out, 160, 120, true);
    ASSERT_EQ(pictures.size(), 100u);
    // H.264 has the composed picture converted to BT.601 (a plain track's decoded frames would
    // keep the fixture's unknown colour space).
    if (GetParam() == av::ExportFormat::QuickTimeH264) {
        EXPECT_EQ(probeStreams(out).at(0).at("color_space"), "smpte170m");
    }

    av::FrameServices frames(movie);
    for (int k : {0, 25, 49, 50, 75}) {
        const QImage source = frames.pictureAt(k / 25.0 + 1e-9)->convertToFormat(QImage::Format_RGB888);
        int shown = 0, exported = 0, both = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const size_t i = size_t(y) * 160 + size_t(x);
                const QRgb c = source.pixel(x, y);
                const bool inSource = qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90;
                shown += inSource;
                exported += red(pictures[size_t(k)], i);
                both += inSource && red(pictures[size_t(k)], i);
            }
        if (k < 50) {
            EXPECT_GT(shown, 100) << "frame " << k;
            EXPECT_GT(both, shown * 8 / 10) << "frame " << k;
        } else {
            EXPECT_EQ(shown, 0) << "frame " << k;
        }
        EXPECT_LT(exported - both, shown / 10 + 5) << "frame " << k;  // no red where the movie has none
    }
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportText, ::testing::Values(av::ExportFormat::QuickTimeProRes, av::ExportFormat::QuickTimeH264),
    [](const auto& info) { return info.param == av::ExportFormat::QuickTimeProRes ? "ProRes" : "H264"; });

}  // namespace
