// Export of the fixtures to every format, judged by ffprobe and by the bar code that ffmpeg
// decodes from the exported frames.

#include <cmath>
#include <cstring>

#include "ExportTestSupport.h"
#include "platform/av/MovieExporter.h"
#include "platform/mov/EditList.h"
#include "platform/mov/EditMap.h"
#include "platform/mov/MovieFile.h"

using namespace exporttest;

namespace {

// Exports fixtures with av::exportMovie and measures the written files with ffprobe and ffmpeg, so
// that the exporter is judged by other tools. A FormatCase row ties a fixture and settings to the
// streams expected, and two parameterised tests run over the rows: one checks the properties of
// the streams, the other reads the bar code in each picture to prove the order of frames. The
// other tests cover the place of a sound, frame timing, changed speed, a cut inside a frame,
// refused exports and a stop halfway. Tests that write do so in a ScratchFolder of their own.
struct FormatCase {
    const char* name;
    const char* fixture;
    av::ExportSettings settings;
    const char* brand;  // major brand of the container, or its format name for WAV
    // Video stream: codec, profile, pixel format, size, frame rate, frames; no video when codec is empty.
    const char* videoCodec;
    const char* profile;
    const char* pixelFormat;
    // Size of the exported picture, not of the source: Half turns 160 x 120 into 80 x 60, and a
    // custom 201 x 151 is expected as 200 x 150.
    int width, height;
    // Written as ffprobe prints it; a row with video needs the slash, because the test splits the
    // text there.
    const char* frameRate;
    int frames;
    const char* audioCodec;  // empty: no sound stream
    // Expected length of each stream, for example 90 frames x 1001 / 30000 = 3.003.
    double seconds;
};

// Tests are named by the case, not by its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

// Quality is left at its default, so the rows differ only in format and size.
av::ExportSettings settings(av::ExportFormat format, av::ExportSize size = av::ExportSize::Original,
                            QSize custom = {}) {
    av::ExportSettings s;
    s.format = format;
    s.size = size;
    s.customSize = custom;
    return s;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. A brand has four characters: the two spaces after "qt" belong to it.
const FormatCase kCases[] = {
    {"MovH264", "h264_aac_tc25.mov", settings(av::ExportFormat::QuickTimeH264), "qt  ", "h264", "High",
     "yuv420p", 160, 120, "25/1", 100, "aac", 4.0},
    {"Mp4H264Half", "h264_aac_tc25.mov", settings(av::ExportFormat::Mpeg4H264, av::ExportSize::Half), "isom",
     "h264", "High", "yuv420p", 80, 60, "25/1", 100, "aac", 4.0},
    {"MovProResCustom", "mjpeg_pcm_2997df.mov",
     settings(av::ExportFormat::QuickTimeProRes, av::ExportSize::Custom, QSize(201, 151)), "qt  ", "prores",
     "Standard", "yuv422p10le", 200, 150, "30000/1001", 90, "pcm_s16le", 3.003},
    {"MovH264VideoOnly", "video_23976.mov", settings(av::ExportFormat::QuickTimeH264), "qt  ", "h264", "High",
     "yuv420p", 160, 120, "24000/1001", 72, "", 3.003},
    {"WavFromSoundOnly", "sound_only.mov", settings(av::ExportFormat::Wave), "wav", "", "", "", 0, 0, "", 0,
     "pcm_s16le", 3.0},
    {"WavFromMovie", "h264_aac_tc25.mov", settings(av::ExportFormat::Wave), "wav", "", "", "", 0, 0, "", 0,
     "pcm_s16le", 4.0},
};

class ExportFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormats, FfprobeShowsTheExpectedStreams) {
    const FormatCase& c = GetParam();
    movtest::ScratchFolder folder;
    const std::string out = folder.file("exported");  // exports are named without an extension
    mov::Movie movie = openFixture(c.fixture);
    mov::Status s = av::exportMovie(movie, out, c.settings);
    ASSERT_TRUE(s.ok()) << s.message;

    // A WAV file has no major brand, so its format name is compared instead. The std::string makes
    // this a comparison of text rather than of pointers.
    if (std::string(c.brand) == "wav")
        EXPECT_EQ(probeFormat(out, "format=format_name"), "wav");
    else
        EXPECT_EQ(probeFormat(out, "format_tags=major_brand"), c.brand);

    const std::vector<Fields> streams = probeStreams(out);
    // Tests the first character, which is zero for an empty string; the fields must therefore be
    // "" and not null when a stream is absent.
    const bool video = *c.videoCodec, sound = *c.audioCodec;
    ASSERT_EQ(streams.size(), size_t(video) + size_t(sound));
    // One frame time in seconds, used as the tolerance for durations. The first stod stops at the
    // slash, so "30000/1001" gives 30000 and 1001, and 0.0334 s. A case without video takes 1/25
    // s.
    const double frame =
        video ? 1.0 / (std::stod(c.frameRate) / std::stod(std::strchr(c.frameRate, '/') + 1)) : 1.0 / 25;
    if (video) {
        const Fields& v = streams[0];
        EXPECT_EQ(v.at("codec_type"), "video");
        EXPECT_EQ(v.at("codec_name"), c.videoCodec);
        EXPECT_EQ(v.at("profile"), c.profile);
        EXPECT_EQ(v.at("pix_fmt"), c.pixelFormat);
        EXPECT_EQ(v.at("width"), std::to_string(c.width));
        EXPECT_EQ(v.at("height"), std::to_string(c.height));
        EXPECT_EQ(v.at("r_frame_rate"), c.frameRate);
        EXPECT_EQ(v.at("nb_read_frames"), std::to_string(c.frames));
        EXPECT_NEAR(std::stod(v.at("duration")), c.seconds, frame);
    }
    if (sound) {
        // Sound is expected after the video stream, or first when there is none.
        const Fields& a = streams[video ? 1 : 0];
        EXPECT_EQ(a.at("codec_type"), "audio");
        EXPECT_EQ(a.at("codec_name"), c.audioCodec);
        // The same rate and channel count are expected of every case with sound, so the rows have
        // no field for them.
        EXPECT_EQ(a.at("sample_rate"), "48000");
        EXPECT_EQ(a.at("channels"), "2");
        EXPECT_NEAR(std::stod(a.at("duration")), c.seconds, frame);
    }
}

TEST_P(ExportFormats, EveryExportedFrameIsTheSourceFrameOfItsTime) {
    const FormatCase& c = GetParam();
    if (!*c.videoCodec)
        GTEST_SKIP() << "sound only";
    movtest::ScratchFolder folder;
    const std::string out = folder.file("exported");
    mov::Movie movie = openFixture(c.fixture);
    ASSERT_TRUE(av::exportMovie(movie, out, c.settings).ok());
    const auto pictures = decodedPictures(out, c.width, c.height);
    // Checked before the loop, so that frames missing at the end cannot pass unseen.
    ASSERT_EQ(pictures.size(), size_t(c.frames));
    // Picture k has to carry the number k, so a dropped, doubled or swapped frame shows at its
    // place. The code is read at the exported size, which also tests the scaled cases.
    for (size_t k = 0; k < pictures.size(); ++k)
        ASSERT_EQ(barCode(pictures[k], c.width, c.height), int(k)) << "frame " << k;
}

INSTANTIATE_TEST_SUITE_P(Export, ExportFormats, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportSound, TheClickLandsOnItsSample) {
    movtest::ScratchFolder folder;
    const std::string out = folder.file("exported.wav");
    ASSERT_TRUE(av::exportMovie(openFixture("sound_only.mov"), out, settings(av::ExportFormat::Wave)).ok());
    const std::string bytes =
        movtest::runCommand("ffmpeg -v error -nostdin -i " + movtest::quoted(out) + " -f f32le -");
    // Each f32le sample takes 4 bytes, and the two channels alternate.
    std::vector<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
    // 3 seconds x 48000 x 2 channels = 288000 values.
    ASSERT_EQ(samples.size(), 3u * 48000 * 2);
    size_t peak = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > std::fabs(samples[peak]))
            peak = i;
    // The index counts values of both channels, so half of it is the sample time: 96000 or 96001
    // both give 48000, exactly one second in.
    EXPECT_EQ(peak / 2, 48000u);
    // Compared with its sign, though the search went by magnitude: an inverted click would fail.
    EXPECT_NEAR(samples[peak], 0.9f, 0.01f);
}

TEST(ExportTiming, FrameTimesFollowTheFirstVideoTrack) {
    const struct {
        const char* fixture;
        AVRational frame;
        int64_t count;
    } cases[] = {
        {"h264_aac_tc25.mov", {1, 25}, 100},
        {"mjpeg_pcm_2997df.mov", {1001, 30000}, 90},
        {"sound_only.mov", {1, 25}, 75},  // no video: 25 a second
    };
    for (const auto& c : cases) {
        const av::ExportTiming t = av::exportTiming(openFixture(c.fixture));
        // Compares the values of the fractions, so 2/50 would pass as 1/25.
        EXPECT_EQ(av_cmp_q(t.frameDuration, c.frame), 0) << c.fixture;
        EXPECT_EQ(t.frameCount, c.count) << c.fixture;
    }
}

// The movie's speed changed as the program changes it: every track stretched from time 0 by one
// factor, stored as edit rates.
void changeSpeed(mov::Movie& movie, double oldRate, double newRate) {
    for (mov::Track& track : movie.tracks) {
        const int64_t end = mov::EditMap(track, movie.header.timeScale).trackEnd();
        // The length grows as the rate falls: 4 s at 25 made to show at 24 becomes 4 x 25 / 24 =
        // 4.167 s.
        const int64_t newEnd = std::llround(double(end) * oldRate / newRate);
        mov::Status s = mov::scaleTrackSegment(movie, track, 0, end, newEnd);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(s.ok()) << s.message;
    }
}

// ffmpeg's presentation times of the file's video frames, in seconds.
std::vector<double> frameTimes(const std::string& file) {
    const std::string out = movtest::runCommand(
        "ffprobe -v error -select_streams v:0 -show_entries frame=best_effort_timestamp_time "
        "-of csv=p=0 " +
        movtest::quoted(file));
    std::vector<double> times;
    std::istringstream lines(out);
    // Blank lines are skipped because std::stod throws on an empty string.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            times.push_back(std::stod(line));
    return times;
}

TEST(ExportSpeed, AMovieOfChangedSpeedExportsEveryFrameOnceAtTheRateItShows) {
    const struct {
        const char* fixture;
        double oldRate, newRate;
        const char* frameRate;  // as ffprobe gives it
        int frames;
    } cases[] = {
        {"h264_aac_tc25.mov", 25, 24, "24/1", 100},
        {"mjpeg_pcm_2997df.mov", 30000.0 / 1001, 25, "25/1", 90},
        {"video_23976.mov", 24000.0 / 1001, 30, "30/1", 72},
    };
    for (const auto& c : cases) {
        // Adds the fixture's name to failures below, those inside changeSpeed included.
        SCOPED_TRACE(c.fixture);
        mov::Movie movie = openFixture(c.fixture);
        changeSpeed(movie, c.oldRate, c.newRate);
        movtest::ScratchFolder folder;
        const std::string out = folder.file("exported");
        mov::Status s = av::exportMovie(movie, out, settings(av::ExportFormat::QuickTimeH264));
        ASSERT_TRUE(s.ok()) << s.message;

        const std::vector<Fields> streams = probeStreams(out);
        ASSERT_FALSE(streams.empty());
        // The rate has to follow the edits and not the media: the 29.97 movie set to 25 gives
        // 25/1, still with its 90 frames.
        EXPECT_EQ(streams[0].at("r_frame_rate"), c.frameRate);
        EXPECT_EQ(streams[0].at("nb_read_frames"), std::to_string(c.frames));
        const std::vector<double> times = frameTimes(out);
        ASSERT_EQ(times.size(), size_t(c.frames));
        // A quarter of a frame either way: at 24 a second, frame 48 is due at 2.0 s give or take
        // 0.0104 s, so a slip by one frame is caught.
        for (size_t k = 0; k < times.size(); ++k)
            EXPECT_NEAR(times[k], double(k) / c.newRate, 0.25 / c.newRate) << "frame " << k;
        const auto pictures = decodedPictures(out, 160, 120);
        ASSERT_EQ(pictures.size(), size_t(c.frames));
        // The count alone would not notice one frame doubled and another dropped; the bar codes
        // do.
        for (size_t k = 0; k < pictures.size(); ++k)
            ASSERT_EQ(barCode(pictures[k], 160, 120), int(k)) << "frame " << k;
    }
}

// A movie cut a little after a frame's start ends in a part of a frame time: that last frame
// shows the picture of its start, as the movie does there, not black.
TEST(ExportSpeed, ACutInsideAFrameTimeEndsWithThatFramesPicture) {
    mov::Movie movie = openFixture("h264_aac_tc25.mov");
    const int64_t scale = movie.header.timeScale;
    // This is 50.3 / 25 = 2.012 s; at a time scale of 600 it would be 1207 units.
    const int64_t cut = std::llround((50 + 0.3) * double(scale) / 25);  // 0.3 frame into frame 50
    for (mov::Track& track : movie.tracks) {
        const int64_t end = mov::EditMap(track, scale).trackEnd();
        // Each track must reach past the cut, or the length deleted below would be zero or
        // negative.
        ASSERT_GT(end, cut);
        mov::Status s = mov::deleteTrackSegment(movie, track, cut, end - cut);
        ASSERT_TRUE(s.ok()) << s.message;
    }
    // The movie's own duration has to shrink with its tracks once all of them are cut.
    ASSERT_EQ(int64_t(movie.header.duration), cut);
    movtest::ScratchFolder folder;
    const std::string out = folder.file("exported");
    mov::Status s = av::exportMovie(movie, out, settings(av::ExportFormat::QuickTimeH264));
    ASSERT_TRUE(s.ok()) << s.message;
    const auto pictures = decodedPictures(out, 160, 120);
    // Frames 0 to 49 are whole, and the remaining 0.3 of a frame time counts as one more.
    ASSERT_EQ(pictures.size(), 51u);
    for (size_t k = 0; k < pictures.size(); ++k)
        ASSERT_EQ(barCode(pictures[k], 160, 120), int(k)) << "frame " << k;
}

TEST(ExportFailure, AFailedExportLeavesNothingAndSaysWhy) {
    movtest::ScratchFolder folder;
    const mov::Movie movie = openFixture("h264_aac_tc25.mov");
    // One target that cannot be created, and one that could be but asks for a picture of 1 x 1.
    const struct {
        std::string target;
        av::ExportSettings settings;
    } cases[] = {
        {folder.file("missing-folder/out"), settings(av::ExportFormat::QuickTimeH264)},
        {folder.file("tiny"), settings(av::ExportFormat::QuickTimeH264, av::ExportSize::Custom, QSize(1, 1))},
    };
    for (const auto& c : cases) {
        mov::Status s = av::exportMovie(movie, c.target, c.settings);
        EXPECT_LT(s.code, 0) << c.target;
        // These two codes mean that the user cancelled or stopped; a real failure must not be
        // taken for either.
        EXPECT_NE(s.code, mov::userCanceledErr);
        EXPECT_NE(s.code, mov::progressProcAborted);
        EXPECT_FALSE(s.message.empty());
    }
    // Shows both that no partial file stays and that the missing folder was not created.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A reference movie whose media file is gone would export black and silent: every format refuses,
// naming the file, and writes nothing.
TEST(ExportFailure, AMovieWhoseMediaFileIsGoneIsRefusedByEveryFormat) {
    movtest::ScratchFolder folder;
    const std::string media = folder.file("media.mov"), reference = folder.file("reference.mov");
    std::filesystem::copy_file(movtest::fixture("h264_aac_tc25.mov"), media);
    mov::Movie source, movie;
    ASSERT_TRUE(mov::openMovieFile(media, source));
    ASSERT_TRUE(mov::saveReferenceMovie(source, reference));
    // Removed only after the reference movie is saved, as that movie takes its samples from this
    // file.
    std::filesystem::remove(media);
    // Opening still has to succeed without the media; the refusal is expected from the export.
    ASSERT_TRUE(mov::openMovieFile(reference, movie));
    for (const av::ExportFormat format : {av::ExportFormat::QuickTimeH264, av::ExportFormat::Mpeg4H264,
                                          av::ExportFormat::QuickTimeProRes, av::ExportFormat::Wave}) {
        const mov::Status s = av::exportMovie(movie, folder.file("out"), settings(format));
        EXPECT_EQ(s.code, mov::couldNotResolveDataRef) << int(format);
        EXPECT_NE(s.message.find("media.mov"), std::string::npos) << s.message;
    }
    // The one entry left is reference.mov.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ExportStop, StoppingLeavesTheTargetAsItWasAndNothingBesideIt) {
    movtest::ScratchFolder folder;
    const std::string out = folder.file("exported");
    movtest::writeWholeFile(out, mov::Bytes{'o', 'l', 'd'});
    int64_t seen = 0;
    mov::Status s = av::exportMovie(openFixture("h264_aac_tc25.mov"), out,
                                    settings(av::ExportFormat::Mpeg4H264), [&](int64_t done, int64_t total) {
                                        // Reports must rise by one from 1, since seen holds the
                                        // report before.
                                        EXPECT_EQ(done, seen + 1);
                                        EXPECT_EQ(total, 100);
                                        seen = done;
                                        // Reports 1 to 9 go on and report 10 stops; seen staying
                                        // at 10 proves that no further report came.
                                        return done < 10;
                                    });
    EXPECT_EQ(s.code, mov::progressProcAborted);
    EXPECT_EQ(seen, 10);
    EXPECT_EQ(movtest::readWholeFile(out), (mov::Bytes{'o', 'l', 'd'}));
    // The old target is the only entry, so nothing half written stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
