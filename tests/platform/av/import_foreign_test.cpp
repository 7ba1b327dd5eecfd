// Foreign files keep what they hold: a self-contained save of the imported movie decodes, under
// ffmpeg, to the source's pictures (frame by frame) and sound (sample by sample), GStreamer reads
// it, and a stream that a movie cannot hold is named, or the file refused with the reason.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/av/Importer.h"
#include "platform/mov/FileTools.h"  // tests/platform/mov
#include "platform/mov/MovieFile.h"

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& s) {
    return movtest::quoted(s);
}

// The MD5 of every decoded picture of the first video stream, in showing order.
std::vector<std::string> pictureHashes(const std::string& file) {
    // Empty when the file has no pictures (ffmpeg then has nothing to write) or cannot be read.
    const std::string out = movtest::runCommand("ffmpeg -nostdin -v error -i " + quoted(file) +
                                                " -an -sn -dn -f framemd5 - 2>/dev/null");
    std::vector<std::string> hashes;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        if (!line.empty() && line[0] != '#')
            hashes.push_back(line.substr(line.rfind(',') + 1));
    }
    return hashes;
}

// The first sound stream decoded to 16-bit mono; empty as above.
std::string decodedSound(const std::string& file) {
    return movtest::runCommand("ffmpeg -nostdin -v error -i " + quoted(file) +
                               " -vn -sn -dn -ac 1 -f s16le - 2>/dev/null");
}

struct ForeignCase {
    const char* name;
    const char* fixture;
    std::vector<std::string> formats;  // of the tracks, in stream order
    bool referenced;                   // the samples stay in the source
    const char* leftOut = "";          // a word of the one stream left out, if any
    size_t paddedSamples = 0;          // the source's padding may show this many samples more
};

std::ostream& operator<<(std::ostream& os, const ForeignCase& c) {
    return os << c.name;
}

class ForeignFile : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFile, SelfContainedSaveDecodesToTheSourcesPicturesAndSound) {
    const ForeignCase& c = GetParam();
    const std::string source = movtest::fixture(c.fixture);
    movtest::ScratchFolder folder;
    const std::string temporary = folder.file("temporary");
    fs::create_directory(temporary);

    mov::Movie movie;
    av::ImportReport report;
    mov::Status s = av::importMovieFile(source, temporary, movie, &report);
    ASSERT_TRUE(s.ok()) << s.message;
    EXPECT_EQ(report.referencesSource, c.referenced);
    if (*c.leftOut) {
        ASSERT_EQ(report.leftOut.size(), 1u);
        EXPECT_NE(report.leftOut[0].find(c.leftOut), std::string::npos) << report.leftOut[0];
    } else {
        EXPECT_EQ(report.leftOut, std::vector<std::string>{});
    }
    std::vector<std::string> formats;
    for (const auto& track : movie.tracks)
        formats.push_back(mov::fourccText(track.media.samples.descriptions[0].format));
    EXPECT_EQ(formats, c.formats);

    const std::string saved = folder.file("saved.mov");
    s = mov::saveSelfContainedMovie(movie, saved);
    ASSERT_TRUE(s.ok()) << s.message;

    const std::vector<std::string> pictures = pictureHashes(source);
    EXPECT_EQ(pictureHashes(saved), pictures);

    const std::string sound = *c.leftOut ? std::string() : decodedSound(source);
    const std::string savedSound = decodedSound(saved);
    EXPECT_GE(savedSound.size(), sound.size());
    EXPECT_LE(savedSound.size(), sound.size() + 2 * c.paddedSamples);
    // The sound starts on time: the first samples are the source's.
    EXPECT_TRUE(savedSound.compare(0, sound.size(), sound) == 0 || savedSound.size() < sound.size());

    bool ok = false;
    const std::string discovered = movtest::runCommand("gst-discoverer-1.0 " + quoted(saved) + " 2>&1", &ok);
    EXPECT_TRUE(ok) << discovered;
    EXPECT_EQ(discovered.find("video #") != std::string::npos, !pictures.empty()) << discovered;
    EXPECT_EQ(discovered.find("audio #") != std::string::npos, !savedSound.empty()) << discovered;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForeignFile,
                         testing::Values(ForeignCase{"mpeg2_transport", "mpeg2.ts", {"m2v1", ".mp2"}, false},
                                         ForeignCase{"mpeg2_program", "mpeg2.vob", {"m2v1", ".mp2"}, false},
                                         ForeignCase{
                                             "fragmented_mp4", "fragmented.mp4", {"avc1", "mp4a"}, true},
                                         ForeignCase{"mkv_ac3", "h264_ac3.mkv", {"avc1", "ac-3"}, true},
                                         ForeignCase{"mkv_opus", "h264_opus.mkv", {"avc1"}, true, "opus"},
                                         ForeignCase{"mkv_laced", "laced.mkv", {"avc1", "mp4a"}, true},
                                         ForeignCase{"mpeg_ts", "h264_aac.ts", {"avc1", "mp4a"}, false},
                                         ForeignCase{"m2ts", "h264_aac.m2ts", {"avc1", "mp4a"}, false},
                                         ForeignCase{"raw_h264", "raw.h264", {"avc1"}, false},
                                         ForeignCase{"raw_aac", "raw.aac", {"mp4a"}, false},
                                         ForeignCase{"mp3", "tone.mp3", {".mp3"}, true, "", 1152},
                                         ForeignCase{"wav", "tone.wav", {"sowt"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    std::string make;  // ffmpeg's arguments before the output file
    const char* file;
    const char* reason;
};

class RefusedFile : public testing::TestWithParam<RefusedCase> {};

// A file whose pictures, or whose every stream, a movie cannot hold is refused with the reason.
TEST_P(RefusedFile, IsRefusedWithTheStreamsLeftOut) {
    const RefusedCase& c = GetParam();
    movtest::ScratchFolder folder;
    const std::string file = folder.file(c.file);
    bool ok = false;
    movtest::runCommand("ffmpeg -nostdin -v error -y " + c.make + " " + quoted(file), &ok);
    ASSERT_TRUE(ok);
    mov::Movie movie;
    av::ImportReport report;
    const mov::Status s = av::importMovieFile(file, folder.path().string(), movie, &report);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(report.refusal, s.message);
    EXPECT_NE(report.refusal.find(c.reason), std::string::npos) << report.refusal;
    EXPECT_NE(report.refusal.find("ffv1"), std::string::npos) << report.refusal;
}

const std::string kPicture = "-f lavfi -i testsrc=s=160x120:r=25:d=1";
const std::string kTone = "-f lavfi -i sine=f=440:r=48000:d=1";

INSTANTIATE_TEST_SUITE_P(Files, RefusedFile,
                         testing::Values(RefusedCase{"pictures",
                                                     kPicture + " " + kTone + " -c:v ffv1 -c:a aac",
                                                     "ffv1_aac.mkv", "the video of"},
                                         RefusedCase{"everything", kPicture + " -c:v ffv1", "ffv1.mkv",
                                                     "has no video or sound that a movie can hold"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
