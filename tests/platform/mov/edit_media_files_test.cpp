// Timecode read from ffmpeg's timecode tracks, and text tracks written by the engine, read back
// by the engine and by ffprobe.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "FileTools.h"
#include "MovieAtomFixtures.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/Timecode.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

namespace fs = std::filesystem;

// Both times are seconds of the movie, not of the timecode track. The track's first label shows at
// offsetSeconds, so the expected record belongs to the time at - offsetSeconds.
struct TimecodeCase {
    const char* file;
    double offsetSeconds;  // of the timecode track
    double at;
    TimecodeRecord expected;
};

TEST(EditTimecode, RecordsOfFfmpegTimecodeTracks) {
    // 01:00:00:00 at 25 fps; 00:59:59;28 at 29.97 drop-frame, which reaches the hour after two
    // frames (no labels are dropped at minute 00).
    const TimecodeRecord tc25{1, 0, 0, 0, 12800, 512, false};
    // 30000 / 1001 gives 29.97 frames a second, as 12800 / 512 gives 25 for the record above.
    const TimecodeRecord tc2997{0, 59, 59, 28, 30000, 1001, true};
    // The base record comes in by value, so only the copy gets the new label. Time scale, frame
    // duration and drop-frame flag stay those of the base.
    auto at = [](TimecodeRecord r, int32_t h, int32_t m, int32_t s, int32_t f) {
        r.hours = h, r.minutes = m, r.seconds = s, r.frames = f;
        return r;
    };
    // A time inside a frame takes that frame's label, never the next one's: 2.5 s at 25 fps is
    // frame 62.5, so 62, which is 2 s and 12 frames. At 29.97 fps 2.0 s is frame 59.94, so 59. Two
    // frames lead up to the hour, which leaves 57 after it, or 1 s and 27 frames.
    const TimecodeCase cases[] = {
        {"h264_aac_tc25.mov", 0, 0.0, tc25},
        {"h264_aac_tc25.mov", 0, 1.0, at(tc25, 1, 0, 1, 0)},
        {"h264_aac_tc25.mov", 0, 2.5, at(tc25, 1, 0, 2, 12)},
        {"h264_aac_tc25.mov", 0, 3.99, at(tc25, 1, 0, 3, 24)},
        {"h264_aac_tc25.mov", 1.0, 1.0, tc25},
        {"h264_aac_tc25.mov", 1.0, 3.5, at(tc25, 1, 0, 2, 12)},
        {"mjpeg_pcm_2997df.mov", 0, 0.0, tc2997},
        {"mjpeg_pcm_2997df.mov", 0, 0.034, at(tc2997, 0, 59, 59, 29)},
        {"mjpeg_pcm_2997df.mov", 0, 0.07, at(tc2997, 1, 0, 0, 0)},
        {"mjpeg_pcm_2997df.mov", 0, 2.0, at(tc2997, 1, 0, 1, 27)},
        {"mjpeg_pcm_2997df.mov", 0.5, 0.5, tc2997},
        {"mjpeg_pcm_2997df.mov", 0.5, 2.5, at(tc2997, 1, 0, 1, 27)},
    };
    // Each case opens its file afresh, so an offset set by one case cannot reach the next.
    for (const TimecodeCase& c : cases) {
        Movie movie;
        ASSERT_TRUE(openMovieFile(movtest::fixture(c.file), movie));
        ASSERT_TRUE(hasTimecodeTrack(movie));
        for (Track& t : movie.tracks) {
            if (t.media.type() == fourcc("tmcd")) {
                // Track offsets count in units of the movie's time scale, so the seconds are
                // multiplied by it and rounded to the nearest unit.
                ASSERT_TRUE(setTrackOffset(movie, t, std::llround(c.offsetSeconds * movie.header.timeScale)));
            }
        }
        TimecodeRecord r;
        const Status st = timecodeAt(movie, c.at, r);
        ASSERT_TRUE(st) << c.file << " at " << c.at << ": " << st.message;
        EXPECT_EQ(r, c.expected) << c.file << " offset " << c.offsetSeconds << " at " << c.at << ": "
                                 << r.hours << ":" << r.minutes << ":" << r.seconds << ":" << r.frames;
    }
}

TEST(EditTimecode, NoTimecodeInsideTheOffsetOrWithoutATrack) {
    Movie movie;
    ASSERT_TRUE(openMovieFile(movtest::fixture("h264_aac_tc25.mov"), movie));
    for (Track& t : movie.tracks) {
        if (t.media.type() == fourcc("tmcd")) {
            // One time scale's worth of units is exactly one second, so the 0.5 s asked for below
            // falls before the first label.
            ASSERT_TRUE(setTrackOffset(movie, t, movie.header.timeScale));
        }
    }
    TimecodeRecord r;
    EXPECT_EQ(timecodeAt(movie, 0.5, r).code, invalidTime);

    Movie plain;
    ASSERT_TRUE(openMovieFile(movtest::fixture("video_23976.mov"), plain));
    EXPECT_FALSE(hasTimecodeTrack(plain));
    // The two failures have codes of their own: invalidTime where a timecode track exists but has
    // no label at that moment, invalidTrack where there is no such track.
    EXPECT_EQ(timecodeAt(plain, 0, r).code, invalidTrack);
}

// Pads with zeros to six digits, so 7 becomes "000007". The number may have at most six digits,
// because 6 - s.size() is unsigned and would wrap.
std::string frameNumber(int n) {
    std::string s = std::to_string(n);
    return std::string(6 - s.size(), '0') + s;
}

// The frame-number track of a 10-second 720 x 576 movie at 25 fps: 251 samples of 1000 units at
// media time scale 25000.
TextTrackSettings frameNumberSettings() {
    TextTrackSettings s;
    s.description.displayFlags = dfClipToTextBox;
    s.description.justification = justifyCentre;
    s.description.background = {0, 0, 0};
    s.description.foreground = {0xFFFF, 0xFFFF, 0xFFFF};
    s.description.textBox = {0, 0, 31, 108};
    s.description.fontName = "Helvetica";
    s.description.fontSize = 24;
    s.description.face = faceBold;
    s.trackWidth = 720;
    s.trackHeight = 576;
    // With samples of 1000 units this makes 25 samples a second, one for each frame of the
    // picture.
    s.mediaTimeScale = 25000;
    s.graphicsMode = graphicsBlend;
    s.graphicsColor = {0x2020, 0x2020, 0x2020};
    return s;
}

TEST(EditTextTrack, FrameNumbersReadBackByTheEngineAndFfprobe) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("korvel-edit-text-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "Holiday_FN.mov").string();
    TextTrackBuilder builder(frameNumberSettings());
    // Both ends count, hence 251 samples: 251 x 1000 / 25000 = 10.04 s, just over the ten seconds.
    for (int n = 0; n <= 250; ++n)
        builder.addSample(frameNumber(n), 1000);
    Movie written;
    ASSERT_TRUE(builder.save(path, written));

    // The checks below use the movie opened from disk, not the one save() filled in, so they cover
    // what was really written.
    Movie movie;
    ASSERT_TRUE(openMovieFile(path, movie));
    ASSERT_EQ(movie.tracks.size(), 1u);
    const Track& t = movie.tracks[0];
    EXPECT_EQ(t.media.type(), fourcc("text"));
    EXPECT_EQ(t.media.timeScale, 25000u);
    EXPECT_EQ(t.media.samples.sampleCount, 251u);
    EXPECT_EQ(t.edits, (std::vector<Edit>{{6024, 0, 0x10000}}));  // 10.04 s in the movie's 600
    // Track sizes are 16.16 fixed-point numbers, with whole pixels in the upper 16 bits.
    EXPECT_EQ(t.header.width, 720 << 16);
    EXPECT_EQ(t.media.infoHeader.graphicsMode, graphicsBlend);
    EXPECT_EQ(t.media.infoHeader.opColor, (RGBColor{0x2020, 0x2020, 0x2020}));
    TextDescription d;
    ASSERT_TRUE(decodeTextDescription(t.media.samples.descriptions.at(0), d));
    EXPECT_EQ(d, frameNumberSettings().description);
    // The first two samples, one from the middle and the last. Sample numbers start at 0, so each
    // text equals its own index.
    for (uint32_t n : {0u, 1u, 137u, 250u}) {
        TextSample sample;
        ASSERT_TRUE(readTextSample(movie, t, n, sample));
        EXPECT_EQ(sample.text, frameNumber(int(n)));
        // The samples were added without styles. Reading gives one style, equal to the default
        // made from the track's description.
        EXPECT_EQ(sample.styles, (std::vector<TextStyle>{defaultTextStyle(d)}));
    }

    const auto probe = movtest::ffprobe(path, "-show_streams -show_packets");
    size_t packets = 0;
    std::string tag;
    for (const auto& section : probe) {
        // ffprobe lists streams and packets in one result. A packet names its stream as
        // stream_index, a stream calls its own number index, so this key tells them apart in
        // whatever order they come.
        if (section.count("stream_index"))
            ++packets;
        else if (section.count("codec_tag_string"))
            tag = section.at("codec_tag_string");
    }
    EXPECT_EQ(tag, "text");
    EXPECT_EQ(packets, 251u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mov
