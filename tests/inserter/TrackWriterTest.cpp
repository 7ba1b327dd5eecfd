// The text-track file of each mode, read back by the engine and judged by ffprobe, and the
// timecode detected in the fixtures.

#include <gtest/gtest.h>

#include "inserter/Detection.h"
#include "inserter/TextTrackWriter.h"
#include "platform/av/TextPicture.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieAtomFixtures.h"
#include "platform/mov/MovieFile.h"

namespace inserter {
namespace {

// Writes a text-track file for each mode and checks it in two independent ways, then tests the
// reading of timecode from fixture movies. This helper makes settings for a mode and rate that
// start at the entered value; Write turns them into a file, reopens it from disk and collects the
// sample texts along with what ffprobe reports. The tests compare both with counts worked out by
// hand. The detection tests at the end write nothing.
Settings Counting(Mode mode, const char* rate) {
    Settings s;
    s.ModeNr = mode;
    s.FrameRateTC = s.FramerateFF354 = s.FrameRateFF16 = s.FrameRateFN = QString::fromLatin1(rate);
    s.StartTC = s.StartFF354 = s.StartFF16 = s.StartFN = QStringLiteral("Start");
    s.Font = QStringLiteral("Monaco");
    s.FontSize = 24;
    s.FontColor = {fw::Color::RGB(255, 255, 255), fw::Color::RGB(0, 0, 0)};
    return s;
}

// Holds both views of one file, so that a fault shared by the engine's writer and reader still
// shows up in ffprobe's numbers.
struct Written {
    mov::Movie movie;
    std::vector<std::string> texts;  // of every sample
    size_t probedPackets = 0;
    std::string probedTag;
};

Written Write(const movtest::ScratchFolder& dir, const Settings& s, const TrackRequest& request) {
    // The 80 is the width of the text and matters only in static text mode; the counting modes get
    // their width from the mode and font size.
    const Size box = BoxSize(s.ModeNr, s.FontSize, 80);
    const TrackBoxes boxes = TextTrackBoxes({s.hpos, s.vpos}, box, {720, 576}, nullptr);
    const std::string path = dir.file("Holiday_" + ModeName(s.ModeNr).toStdString() + ".mov");
    Written w;
    mov::Movie built;
    // EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_TRUE(WriteTextTrack(s, boxes, request, path, built));
    // Everything is read from the reopened file; the movie left in built is not looked at.
    w.movie = movtest::openMovie(path);
    const mov::Track& t = w.movie.tracks.at(0);
    for (uint32_t i = 0; i < t.media.samples.sampleCount; ++i) {
        mov::TextSample sample;
        EXPECT_TRUE(mov::readTextSample(w.movie, t, i, sample));
        w.texts.push_back(sample.text);
    }
    for (const auto& section : movtest::ffprobe(path, "-show_streams -show_packets")) {
        // Packet sections carry stream_index, while stream sections carry the codec tag. Testing
        // for the packet key first keeps the two apart.
        if (section.count("stream_index"))
            ++w.probedPackets;
        else if (section.count("codec_tag_string"))
            w.probedTag = section.at("codec_tag_string");
    }
    return w;
}

// The worked example: a 10-second 720 x 576 movie, frame numbers at 25 fps from 0.
TEST(InserterTrackWriter, FrameNumbersOfATenSecondMovie) {
    movtest::ScratchFolder dir;
    const Written w = Write(dir, Counting(Mode::FN, "25"), {Purpose::Create, 10, 0});
    const mov::Track& t = w.movie.tracks.at(0);
    EXPECT_EQ(t.media.type(), mov::fourcc("text"));
    // The time scale is the rate times 1000, so one frame at 25 fps lasts 1000 units.
    EXPECT_EQ(t.media.timeScale, 25000u);
    // Ten seconds are 250 frames, and one more sample covers the movie's very end: 251 * 1000
    // units.
    EXPECT_EQ(t.media.duration, 251000u);
    // Track sizes are 16.16 fixed point, hence the shift.
    EXPECT_EQ(t.header.width, 720 << 16);
    EXPECT_EQ(t.header.height, 576 << 16);
    ASSERT_EQ(w.texts.size(), 251u);
    EXPECT_EQ(w.texts.front(), "000000");
    EXPECT_EQ(w.texts[137], "000137");
    EXPECT_EQ(w.texts.back(), "000250");
    mov::TextDescription d;
    ASSERT_TRUE(mov::decodeTextDescription(t.media.samples.descriptions.at(0), d));
    // The order is top, left, bottom, right, so the 108 x 31 box appears as 31, 108.
    EXPECT_EQ(d.textBox, (mov::TextBox{0, 0, 31, 108}));
    EXPECT_EQ(d.fontName, "Monaco");
    EXPECT_EQ(d.justification, mov::justifyCentre);
    EXPECT_EQ(d.displayFlags, uint32_t(mov::dfClipToTextBox));
    EXPECT_EQ(w.probedTag, "text");
    EXPECT_EQ(w.probedPackets, 251u);
}

// At 24 fps ten seconds are 240 frames: 15 feet of 35 mm film at 16 frames each, from 12 to 27,
// but 6 feet of 16 mm at 40 each, from 12 to 18.
TEST(InserterTrackWriter, EachCountingModeAndItsTexts) {
    struct Case {
        Settings settings;
        uint32_t timeScale;
        size_t samples;
        const char *first, *last;
    };
    Settings tc = Counting(Mode::TC, "25");
    tc.TC = {1, 0, 0, 0};
    // 10 s at 29.97 are 299.7 frames, counted as 300, plus the closing sample: 301. The first two
    // frames lead to 01:00:00;00, where no label is dropped because the minute is a multiple of
    // ten, and the other 298 to 01:00:09;28.
    Settings df = Counting(Mode::TC, "29.97d");
    df.TC = {0, 59, 59, 28};
    Settings ff35 = Counting(Mode::FF354, "24");
    ff35.FF354 = {12, 3};
    Settings ff16 = Counting(Mode::FF16, "24");
    ff16.FF16 = {12, 3};
    const Case cases[] = {
        {tc, 25000, 251, "01:00:00:00", "01:00:10:00"},
        {df, 29970, 301, "00:59:59;28", "01:00:09;28"},
        {ff35, 24000, 241, "0012+03", "0027+03"},
        {ff16, 24000, 241, "0012+03", "0018+03"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, since both timecode cases write a file of the same name.
        movtest::ScratchFolder dir;
        const Written w = Write(dir, c.settings, {Purpose::Create, 10, 0});
        SCOPED_TRACE(c.first);
        EXPECT_EQ(w.movie.tracks.at(0).media.timeScale, c.timeScale);
        ASSERT_EQ(w.texts.size(), c.samples);
        EXPECT_EQ(w.texts.front(), c.first);
        EXPECT_EQ(w.texts.back(), c.last);
        EXPECT_EQ(w.probedPackets, c.samples);
        EXPECT_EQ(w.probedTag, "text");
    }
}

// With "Current", the entered value belongs to the player's position, here frame 100, so the first
// sample is 0 - 100. The sign takes one of the six places, which keeps the text's width.
TEST(InserterTrackWriter, CurrentPositionCountsBackToTheStart) {
    Settings s = Counting(Mode::FN, "25");
    s.StartFN = QStringLiteral("Current");
    movtest::ScratchFolder dir;
    const Written w = Write(dir, s, {Purpose::Create, 10, 100});
    ASSERT_EQ(w.texts.size(), 251u);
    EXPECT_EQ(w.texts.front(), "-00100");
    EXPECT_EQ(w.texts[100], "000000");
}

// Stored as the media's Mac Roman where it has every character, else as UTF-16 after its
// byte-order mark (characters outside Mac Roman became "?"); the picture reads both back.
TEST(InserterTrackWriter, StaticTextIsOneSampleOverTheMovie) {
    const struct {
        const char* text;
        // A std::string with its length given, since the UTF-16 bytes contain zeros that would end
        // a plain literal early: 2 bytes of mark and 12 characters of 2 bytes make 26.
        std::string stored;
    } cases[] = {
        {"Take 1, scène 2", "Take 1, sc\x8fne 2"},
        {"Szene 2 – 日本", std::string("\xFE\xFF\x00\x53\x00\x7A\x00\x65\x00\x6E\x00\x65\x00\x20\x00\x32\x00"
                                       "\x20\x20\x13\x00\x20\x65\xE5\x67\x2C",
                                       26)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s = Counting(Mode::ST, "");
        s.ST = QString::fromUtf8(c.text);
        movtest::ScratchFolder dir;
        const Written w = Write(dir, s, {Purpose::Create, 10, 0});
        const mov::Track& t = w.movie.tracks.at(0);
        // Without a rate the media runs at 60 units a second, so its one sample lasts 10 * 60 =
        // 600.
        EXPECT_EQ(t.media.timeScale, 60u);
        EXPECT_EQ(t.media.duration, 600u);
        ASSERT_EQ(w.texts, std::vector<std::string>{c.stored});
        EXPECT_EQ(av::textFromSampleBytes(w.texts[0]), s.ST);
        EXPECT_EQ(w.probedPackets, 1u);
    }
}

// The preview stored a space into the window's static text, so that a following Insert put in
// a track of one space instead of refusing.
TEST(InserterTrackWriter, PreviewShowsTheStartValueAndASpaceForNoText) {
    movtest::ScratchFolder dir;
    Settings s = Counting(Mode::TC, "25");
    // The position of 100 frames must not count here: the preview shows the entered value in one
    // sample, not a value counted back.
    s.StartTC = QStringLiteral("Current");
    EXPECT_EQ(Write(dir, s, {Purpose::Preview, 10, 100}).texts, std::vector<std::string>{"00:00:00:00"});
    s.ModeNr = Mode::ST;
    EXPECT_EQ(Write(dir, s, {Purpose::Preview, 10, 0}).texts, std::vector<std::string>{" "});
    EXPECT_TRUE(s.ST.isEmpty());
    // For an insert the text stays empty; the space belongs to the preview alone.
    EXPECT_EQ(StaticTextShown(s, Purpose::Create), QString());
}

TEST(InserterTrackWriter, OutsidePositionAndDrawingMode) {
    Settings s = Counting(Mode::TC, "25");
    // Write passes the position on unchecked, so the track widens by the 40 pixels left of the
    // picture: 720 + 40 = 760.
    s.hpos = -40;
    s.TransparencyMode = 1;
    s.TransparencyBlend = 8;
    movtest::ScratchFolder dir;
    const Written w = Write(dir, s, {Purpose::Preview, 10, 0});
    const mov::Track& t = w.movie.tracks.at(0);
    EXPECT_EQ(t.header.width, 760 << 16);
    EXPECT_EQ(t.media.infoHeader.graphicsMode, mov::graphicsBlend);
    EXPECT_EQ(t.media.infoHeader.opColor, (mov::RGBColor{0xFFFF, 0xFFFF, 0xFFFF}));
}

TEST(InserterDetection, TheFixturesTimecode) {
    const mov::Movie pal = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    const auto d25 = DetectTimecode(pal, 0);
    ASSERT_TRUE(d25);
    // The message puts a colon before the frames even for drop timecode, as the second fixture
    // shows, while the written track uses a semicolon there.
    EXPECT_EQ(d25->Lines(), "TimeCode detected: 01:00:00:00\nTimeCode Format detected: 25");
    // An index into the timecode rate pop-up, where 2 is 25 and 4 is 29.97 drop.
    EXPECT_EQ(d25->rateEntry, 2);

    const mov::Movie ntsc = movtest::openMovie(movtest::fixture("mjpeg_pcm_2997df.mov"));
    const auto df = DetectTimecode(ntsc, 0);
    ASSERT_TRUE(df);
    EXPECT_EQ(df->Lines(), "TimeCode detected: 00:59:59:28\nTimeCode Format detected: 29.97 Drop");
    EXPECT_EQ(df->rateEntry, 4);

    // Without timecode to find, the result is empty, not a zero timecode.
    EXPECT_FALSE(DetectTimecode(movtest::openMovie(movtest::fixture("video_23976.mov")), 0));
}

// With the player at the movie's end (4.0 s of a 4.0 s movie) the last frame is shown, and its
// timecode was not found.
TEST(InserterDetection, AtTheMoviesEndTheLastFramesTimecode) {
    const mov::Movie pal = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    // The cast comes before the division, which would otherwise drop the fraction of a second.
    const double end = double(pal.header.duration) / pal.header.timeScale;
    // Just before, at and past the end must all give the last frame. The movie's 4 s at 25 fps are
    // 100 frames, so that is frame 99: 3 * 25 + 24, or 01:00:03:24.
    for (double seconds : {end - 0.001, end, end + 1}) {
        const auto d = DetectTimecode(pal, seconds);
        ASSERT_TRUE(d) << seconds;
        EXPECT_EQ(d->Lines(), "TimeCode detected: 01:00:03:24\nTimeCode Format detected: 25") << seconds;
    }
}

}  // namespace
}  // namespace inserter
