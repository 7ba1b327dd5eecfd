// movtool against ffprobe: the model it prints agrees with what ffprobe reads from the file, and
// its save commands write movies ffprobe reads as the source.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "FileTools.h"

namespace {

// The values of every `"key": number` in the text, in order.
std::vector<std::string> values(const std::string& text, const std::string& key) {
    std::vector<std::string> out;
    // The quote before the key makes it match whole names only: "time_scale" does not also find
    // "media_time_scale". The key goes into the pattern as it stands, so it must hold no regex
    // characters. String values are passed over.
    std::regex pattern("\"" + key + "\": (-?[0-9.]+)");
    for (std::sregex_iterator i(text.begin(), text.end(), pattern), end; i != end; ++i)
        out.push_back((*i)[1]);
    return out;
}

// Runs through a shell, so callers quote any path that could hold a space. Errors are merged into
// the returned text, which lets one string be searched for both the printed model and the
// messages.
std::string movtool(const std::string& arguments, bool* ok) {
    return movtest::runCommand(std::string(MOVTOOL) + " " + arguments + " 2>&1", ok);
}

// A file's name as a test's name.
std::string fileTestName(const testing::TestParamInfo<const char*>& info) {
    // gtest takes only letters, digits and underscores in a parameter's name, and no two may be
    // equal: "iso.mp4" becomes "iso_mp4". Two files whose names differ in punctuation alone would
    // clash. The cast keeps isalnum from getting a negative char, which is undefined.
    std::string name = info.param;
    for (char& c : name)
        if (!isalnum(uint8_t(c)))
            c = '_';
    return name;
}

const char* const kMovies[] = {"h264_aac_tc25.mov", "mjpeg_pcm_2997df.mov", "two_video.mov",
                               "h264_bframes.mov", "iso.mp4"};

// The TEST_P cases run under the suite name Fixtures/Movtool, one for each file of kMovies; the
// plain TEST cases run as Movtool, without a parameter. A filter for one does not select the
// other.
class Movtool : public testing::TestWithParam<const char*> {};

TEST_P(Movtool, InfoAgreesWithFfprobe) {
    const std::string movie = movtest::fixture(GetParam());
    bool ok = false;
    const std::string info = movtool("info " + movtest::quoted(movie), &ok);
    ASSERT_TRUE(ok) << info;
    const std::string probe = movtest::runCommand(
        "ffprobe -v error -show_entries stream=codec_type,time_base,nb_frames:format=duration -of json " +
        movtest::quoted(movie));

    // Scales, counts and types are parallel lists, one entry a track in the order info prints
    // them. The same index is used below for ffprobe's streams, so both sides must list them in
    // the same order.
    std::vector<std::string> scales = values(info, "media_time_scale"), counts = values(info, "sample_count");
    std::vector<std::string> types;
    std::regex typePattern("\"media_type\": \"(....)\"");
    for (std::sregex_iterator i(info.begin(), info.end(), typePattern), end; i != end; ++i)
        types.push_back((*i)[1]);
    // Needs the three fields side by side in this order. A stream that lacks one, such as one
    // without nb_frames, is not matched and shows up as a wrong total after the loop.
    std::regex streamPattern(
        "\"codec_type\": \"(\\w+)\",\\s*\"time_base\": \"1/(\\d+)\",\\s*\"nb_frames\": \"(\\d+)\"");
    // Declared outside the loop because its final value is the number of streams matched, compared
    // with the number of tracks at the end.
    size_t stream = 0;
    for (std::sregex_iterator i(probe.begin(), probe.end(), streamPattern), end; i != end; ++i, ++stream) {
        // Stops before scales is read past its end when ffprobe gives more streams than info gave
        // tracks; the check after the loop catches fewer.
        ASSERT_LT(stream, scales.size());
        EXPECT_EQ(scales[stream], (*i)[2]) << "stream " << stream;
        // Sample counts are compared for video alone; of other streams only the time scale is
        // checked.
        if ((*i)[1] == "video") {
            EXPECT_EQ(types[stream], "vide");
            EXPECT_EQ(counts[stream], (*i)[3]) << "stream " << stream;
        }
    }
    EXPECT_EQ(stream, scales.size());

    // The movie's own values come before its tracks', so element 0 is the movie's. They are whole
    // units: a duration of 4000 in a scale of 1000 would be 4 s, held against ffprobe's seconds to
    // within a millisecond.
    std::vector<std::string> movieScale = values(info, "time_scale"),
                             movieDuration = values(info, "duration");
    std::smatch format;
    ASSERT_TRUE(std::regex_search(probe, format, std::regex("\"duration\": \"([0-9.]+)\"")));
    EXPECT_NEAR(std::stod(movieDuration[0]) / std::stod(movieScale[0]), std::stod(format[1]), 0.001);
}

TEST_P(Movtool, SavesMoviesFfprobeReadsAsTheSource) {
    movtest::ScratchFolder scratch;
    const std::string movie = movtest::fixture(GetParam());
    const std::string expected = movtest::probePackets(movie);
    for (const char* mode : {"--reference", "--self-contained"}) {
        bool ok = false;
        // Both modes write to the same path, so the second save also replaces an existing movie.
        const std::string out = scratch.file("out.mov");
        std::string said = movtool("save " + movtest::quoted(movie) + " " + out + " " + mode, &ok);
        ASSERT_TRUE(ok) << said;
        // ffmpeg opens media in other files only when enable_drefs is set; without it the
        // reference movie's packets could not be read.
        EXPECT_EQ(movtest::probePackets(out, "-enable_drefs 1"), expected) << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, Movtool, testing::ValuesIn(kMovies), fileTestName);

// Each track's duration is its edits' length, where its header stores another.
TEST(Movtool, InfoGivesEachTrackItsEditsLength) {
    movtest::ScratchFolder scratch;
    mov::Bytes file = movtest::readWholeFile(movtest::fixture("h264_aac_tc25.mov"));
    // Offsets count from the atom's start. In tkhd the duration follows 8 bytes of size and type,
    // then version and flags, two dates, track number and a reserved field, 4 each: 8 + 20 = 28.
    // In mvhd only the time scale stands between dates and duration, hence 24.
    movtest::putU32(file, movtest::findAtom(file, "tkhd", 1) + 28, 4019);  // the sound's
    movtest::putU32(file, movtest::findAtom(file, "mvhd") + 24, 4019);
    movtest::writeWholeFile(scratch.file("long.mov"), file);
    // The first value is the movie's, so the altered file has three tracks. A tool that repeated
    // the headers would print 4019 for the movie and the second track instead of 4000.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {movtest::fixture("codec_mp2.mov"), {"493", "493"}},
        {scratch.file("long.mov"), {"4000", "4000", "4000", "4000"}},
    };
    for (const auto& [movie, durations] : cases) {
        bool ok = false;
        const std::string info = movtool("info " + movtest::quoted(movie), &ok);
        ASSERT_TRUE(ok) << info;
        EXPECT_EQ(values(info, "duration"), durations) << movie;  // the movie's, then each track's
    }
}

// A track no decoder reads: the picture and the sound are refused with the track and its
// format named, never written as a blank picture or silence.
TEST(Movtool, RefusesWhatNoDecoderReads) {
    movtest::ScratchFolder scratch;
    const std::string movie = scratch.file("unknown.mov");
    movtest::copyWithCode(movtest::fixture("h264_aac_tc25.mov"), "avc1", "zzzz", movie);
    const std::string soundless = scratch.file("unknown-sound.mov");
    // Made from the copy above, so here neither the picture nor the sound has a known format.
    movtest::copyWithCode(movie, "mp4a", "zzzy", soundless);
    bool ok = true;
    std::string said = movtool("frame " + movtest::quoted(movie) + " 1 " + scratch.file("f.png"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("Korvel can't show track 1: no decoder for 'zzzz'."), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("f.png")));
    // The failed frame command left ok false, so a true here can only come from this command: an
    // unreadable picture must not stop the sound.
    said = movtool("audio " + movtest::quoted(movie) + " 0 1 " + scratch.file("a.wav"), &ok);
    EXPECT_TRUE(ok) << said;  // its sound decodes
    said = movtool("audio " + movtest::quoted(soundless) + " 0 1 " + scratch.file("b.wav"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("Korvel can't play track 2: no decoder for 'zzzy'."), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("b.wav")));
}

// A reference movie whose media is gone: info names the missing file, and the picture, the
// sound and the self-contained save fail with its name instead of a blank picture or silence.
TEST(Movtool, NamesTheMissingMediaOfAReferenceMovie) {
    movtest::ScratchFolder scratch;
    const std::string media = scratch.file("clip.mov"), ref = scratch.file("ref.mov");
    // A copy, because the media is deleted below and the fixture must stay. The reference movie
    // has to be saved before that, while its source can still be opened.
    std::filesystem::copy_file(movtest::fixture("h264_aac_tc25.mov"), media);
    bool ok = false;
    movtool("save " + movtest::quoted(media) + " " + movtest::quoted(ref) + " --reference", &ok);
    ASSERT_TRUE(ok);
    std::filesystem::remove(media);

    // Info must still succeed: the model is read from the reference movie itself, and the lost
    // file is only reported.
    const std::string info = movtool("info " + movtest::quoted(ref), &ok);
    ASSERT_TRUE(ok) << info;
    EXPECT_NE(info.find("\"path\": \"" + media + "\", \"found\": false"), std::string::npos) << info;
    // The closing bracket makes this the whole list: one entry, although both the picture and the
    // sound refer to the file.
    EXPECT_NE(info.find("\"missing_media\": [\"" + media + "\"]"), std::string::npos) << info;
    const std::string missing = "cannot be found: " + media;
    std::string said = movtool("frame " + movtest::quoted(ref) + " 1 " + scratch.file("f.png"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("Korvel can't show track 1: its media file " + missing), std::string::npos) << said;
    said = movtool("audio " + movtest::quoted(ref) + " 0 1 " + scratch.file("a.wav"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("Korvel can't play track 2: its media file " + missing), std::string::npos) << said;
    said = movtool("save " + movtest::quoted(ref) + " " + scratch.file("out.mov") + " --self-contained", &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find(missing), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(scratch.file("f.png")));
    EXPECT_FALSE(std::filesystem::exists(scratch.file("a.wav")));
}

TEST(Movtool, ReportsErrorsWithTheirCode) {
    movtest::ScratchFolder scratch;
    bool ok = true;
    std::string said = movtool("info " + scratch.file("absent.mov"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("(-43)"), std::string::npos) << said;
    // No files a and b are made here; the unknown option alone must bring the usage text.
    said = movtool("save a b --sideways", &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("usage"), std::string::npos) << said;
}

const char* const kForeignFiles[] = {"mpeg2.ts",      "mpeg2.vob", "fragmented.mp4", "h264_ac3.mkv",
                                     "h264_opus.mkv", "laced.mkv", "h264_aac.ts",    "h264_aac.m2ts",
                                     "raw.h264",      "raw.aac",   "tone.mp3",       "tone.wav"};

class MovtoolForeign : public testing::TestWithParam<const char*> {};

// Foreign files open as the program opens them, through a working copy, and save as movies that
// ffmpeg decodes to the source's number of pictures and GStreamer reads.
TEST_P(MovtoolForeign, SavesSelfContainedMoviesOthersRead) {
    movtest::ScratchFolder scratch;
    const std::string source = movtest::fixture(GetParam()), out = scratch.file("out.mov");
    bool ok = false;
    const std::string said =
        movtool("save " + movtest::quoted(source) + " " + out + " --self-contained", &ok);
    ASSERT_TRUE(ok) << said;
    // framemd5 writes one line a picture after header lines that start with #, so counting the
    // other lines counts pictures. A file with sound alone, such as tone.wav, gives 0 on both
    // sides, and GStreamer's reading is then what tests it.
    auto frames = [](const std::string& file) {
        return movtest::runCommand("ffmpeg -nostdin -v error -i " + movtest::quoted(file) +
                                   " -an -f framemd5 - 2>/dev/null | grep -vc '^#'");
    };
    EXPECT_EQ(frames(out), frames(source));
    const std::string discovered = movtest::runCommand("gst-discoverer-1.0 " + out + " 2>&1", &ok);
    EXPECT_TRUE(ok) << discovered;
    EXPECT_NE(discovered.find("container #0: Quicktime"), std::string::npos) << discovered;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MovtoolForeign, testing::ValuesIn(kForeignFiles), fileTestName);

TEST(Movtool, NamesTheStreamsItLeftOut) {
    bool ok = false;
    const std::string said = movtool("info " + movtest::quoted(movtest::fixture("h264_opus.mkv")), &ok);
    ASSERT_TRUE(ok) << said;
    EXPECT_NE(said.find("movtool: left out sound stream 1 (opus): the sound codec opus cannot be stored"),
              std::string::npos)
        << said;
    // One track remains, the video: the stream is left out entirely, not stored as an empty track.
    EXPECT_EQ(values(said, "sample_count").size(), 1u) << said;
}

// A reference save that fails points into no working copy: the copies go as after any other
// failure, and nothing says they stay.
TEST(Movtool, AFailedReferenceSaveKeepsNoWorkingCopy) {
    const std::string source = movtest::quoted(movtest::fixture("mpeg2.ts"));
    // OUT stands for the destination, filled in below once the scratch folder of that round
    // exists.
    for (const std::string& command : {"save " + source + " OUT --reference", "combine OUT " + source + " " +
                                                                                    source + " --reference"}) {
        movtest::ScratchFolder scratch;
        // A temporary folder of the command's own, empty at the start, so whatever is found in it
        // afterwards was left by the command.
        const std::string temporary = scratch.file("tmp");
        std::filesystem::create_directories(temporary);
        // The folder "no folder" is never created, which is what makes the save fail.
        const std::string out = scratch.file("no folder/out.mov");
        bool ok = true;
        const std::string said = movtest::runCommand(
            "TMPDIR=" + movtest::quoted(temporary) + " " + MOVTOOL + " " +
                std::regex_replace(command, std::regex("OUT"), movtest::quoted(out)) + " 2>&1",
            &ok);
        EXPECT_FALSE(ok) << command << ": " << said;
        EXPECT_EQ(said.find("stays in"), std::string::npos) << command << ": " << said;
        EXPECT_TRUE(std::filesystem::is_empty(temporary)) << command << ": " << said;
    }
}

// A temporary folder too small for the copy is named, with the space the copy needs.
TEST(Movtool, ACopyWithoutRoomSaysWhereAndHowMuch) {
    movtest::ScratchFolder scratch;
    const std::string small = scratch.file("small");
    // The 64 KB file system is mounted in a mount namespace of the shell's own, so it is gone when
    // the shell ends and the scratch folder can be removed as usual.
    const std::string script = "mkdir -p " + small + " && mount -t tmpfs -o size=64k tmpfs " + small +
                               " && TMPDIR=" + small + " " + MOVTOOL + " save " +
                               movtest::quoted(movtest::fixture("mpeg2.ts")) + " " + scratch.file("out.mov") +
                               " --self-contained";
    bool ok = false;
    // Tries the namespace with a command that does nothing, so that a system which forbids it
    // skips the test instead of failing it.
    if (movtest::runCommand("unshare -rm true 2>&1", &ok); !ok)
        GTEST_SKIP() << "no private mount namespace here for a small file system";
    const std::string said =
        movtest::runCommand("unshare -rm sh -c " + movtest::quoted(script) + " 2>&1", &ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(said.find("there is not enough space in the folder \"" + small + "/movtool-"),
              std::string::npos)
        << said;
    EXPECT_TRUE(std::regex_search(said, std::regex("for a copy of the file: it needs up to [0-9]+ MB\\."))) << said;
}

// Seen by a tracer: a save puts the new file on the disk before it takes the old one's name and
// the folder after; the old file's mode stays, and a link stays a link to the file it names.
TEST(Movtool, ASaveReachesTheDiskBeforeTheRenameAndKeepsModeAndLink) {
    bool ok = false;
    if (movtest::runCommand("strace -V 2>&1", &ok); !ok)
        GTEST_SKIP() << "no strace here";
    movtest::ScratchFolder scratch;
    const std::string real = scratch.file("real.mov"), link = scratch.file("link.mov"), log = scratch.file("trace");
    movtest::writeWholeFile(real, mov::Bytes{'o', 'l', 'd'});
    // A mode narrower than new files usually get, so a save that did not carry it over would show.
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    // The target is relative, so it is resolved from the link's folder, not from the working
    // directory.
    ASSERT_EQ(::symlink("real.mov", link.c_str()), 0);
    // The leak check cannot run in a traced process.
    const std::string said = movtest::runCommand(
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -qq -y -e trace=fsync,rename,renameat,renameat2 "
        "-o " + movtest::quoted(log) + " " + MOVTOOL + " save " + movtest::quoted(movtest::fixture("h264_aac_tc25.mov")) +
            " " + movtest::quoted(link) + " --self-contained 2>&1",
        &ok);
    ASSERT_TRUE(ok) << said;
    const mov::Bytes bytes = movtest::readWholeFile(log);
    const std::string trace(bytes.begin(), bytes.end());
    std::smatch flushed, renamed, folder;
    // The descriptor's path comes from strace's -y. The temporary file lies beside real.mov and is
    // named after it, not after the link.
    ASSERT_TRUE(std::regex_search(trace, flushed, std::regex("fsync\\([0-9]+</[^>]*/\\.real\\.mov\\.[0-9]+\\.tmp>\\) = 0")))
        << trace;
    // Each search starts where the last match ended, which is what proves the order. The rest is
    // copied to a named string because the match results point into the text searched.
    const std::string after = flushed.suffix();
    // Matches rename, renameat and renameat2, and keeps to one line of the trace. The new name
    // must be real.mov: a rename onto link.mov would have replaced the link.
    ASSERT_TRUE(std::regex_search(after, renamed, std::regex("rename[a-z0-9]*\\([^\\n]*\\.real\\.mov\\.[0-9]+\\.tmp\",[^\\n]*/real\\.mov\"")))
        << trace;
    const std::string folderName = std::filesystem::path(real).parent_path().string();
    const std::string later = renamed.suffix();
    EXPECT_TRUE(std::regex_search(later, folder,
                                  std::regex("fsync\\([0-9]+<" + folderName + ">\\) = 0")))
        << trace;

    struct stat info {};
    // lstat looks at the link itself; stat would follow it and report a regular file either way.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::lstat(real.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions to compare.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(movtest::probePackets(real), movtest::probePackets(movtest::fixture("h264_aac_tc25.mov")));
}

}  // namespace
