// The two ways a picture reaches the video encoder: a plain video track's decoded frames as
// they are, or the composed movie picture. Both give the same frames. In H.264 the stream's
// colour space tells which way was taken: decoded frames keep the source's (unknown for the
// fixtures), the composed picture is converted to BT.601.

#include <cstdlib>
#include <functional>

#include "ExportTestSupport.h"
#include "platform/av/MovieExporter.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/EditList.h"

using namespace exporttest;

namespace {

constexpr int kWidth = 160, kHeight = 120;

struct PathCase {
    const char* name;
    av::ExportFormat format;
    std::function<void(mov::Movie&)> edit;
    int frames;
    std::function<int(int)> codeOf;  // the bar code that exported frame k shows
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

mov::Track& video(mov::Movie& movie) {
    for (mov::Track& t : movie.tracks)
        if (t.media.type() == mov::fourcc("vide"))
            return t;
    throw std::runtime_error("no video track");
}

// Ten frames of nothing after frame 39: black frames in the middle of the decoded ones.
void gapAfterFrame39(mov::Movie& movie) {
    const int64_t frame = movie.header.timeScale / 25;
    ASSERT_TRUE(mov::insertEmptyTrackSegment(movie, video(movie), 40 * frame, 10 * frame).ok());
}

const PathCase kCases[] = {
    {"Plain", av::ExportFormat::QuickTimeH264, [](mov::Movie&) {}, 100, [](int k) { return k; }},
    {"GapInTheMiddle", av::ExportFormat::QuickTimeH264, gapAfterFrame39, 110,
     [](int k) { return k < 40   ? k
                        : k < 50 ? 0
                                 : k - 10; }},
    // Decoded frames of another pixel format than the encoder's.
    {"ProRes", av::ExportFormat::QuickTimeProRes, [](mov::Movie&) {}, 100, [](int k) { return k; }},
};

// A clip that hides nothing still has the picture composed.
void clipToTheWholePicture(mov::Movie& movie) {
    mov::Bitmap all(kWidth, kHeight);
    all.bits.assign(all.bits.size(), 1);
    movie.clip = mov::bitmapToRegion(all);
}

struct Exported {
    std::string colourSpace;
    std::vector<std::string> pictures;
};

Exported exportAs(av::ExportFormat format, const mov::Movie& movie, const std::string& target) {
    av::ExportSettings settings;
    settings.format = format;
    mov::Status s = av::exportMovie(movie, target, settings);
    EXPECT_TRUE(s.ok()) << s.message;
    std::vector<Fields> streams = probeStreams(target);
    return {streams.empty() ? "" : streams[0]["color_space"], decodedPictures(target, kWidth, kHeight)};
}

double meanDifference(const std::string& a, const std::string& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(uint8_t(a[i])) - int(uint8_t(b[i])));
    return sum / double(a.size());
}

class ExportPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(ExportPaths, DecodedFramesAndTheComposedPictureGiveTheSameFrames) {
    const PathCase& c = GetParam();
    movtest::ScratchFolder folder;
    mov::Movie movie = openFixture("h264_aac_tc25.mov");
    c.edit(movie);
    const Exported decoded = exportAs(c.format, movie, folder.file("decoded"));
    clipToTheWholePicture(movie);
    const Exported composed = exportAs(c.format, movie, folder.file("composed"));

    if (c.format == av::ExportFormat::QuickTimeH264) {
        EXPECT_EQ(decoded.colourSpace, "unknown");
        EXPECT_EQ(composed.colourSpace, "smpte170m");
    }
    ASSERT_EQ(decoded.pictures.size(), size_t(c.frames));
    ASSERT_EQ(composed.pictures.size(), size_t(c.frames));
    for (int k = 0; k < c.frames; ++k) {
        const std::string& d = decoded.pictures[size_t(k)];
        const std::string& p = composed.pictures[size_t(k)];
        ASSERT_EQ(barCode(d, kWidth, kHeight), c.codeOf(k)) << "frame " << k;
        ASSERT_EQ(barCode(p, kWidth, kHeight), c.codeOf(k)) << "frame " << k;
        // Both are lossy encodes of nearly the same picture: grey levels apart by a little.
        ASSERT_LT(meanDifference(d, p), 1.5) << "frame " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Export, ExportPaths, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
