// movtool combine: the assistant's joins from the shell, judged by ffmpeg's decode (the pictures'
// hashes against the sources' chosen frames) and GStreamer's (the frames' numbers), at 25, 29.97
// and 23.976 fps, from the QuickTime and the MP4 writer; and the assistant's refusals.

#include <gtest/gtest.h>

#include <filesystem>

#include "FileTools.h"
#include "combine/JoinJudge.h"

namespace {

namespace fs = std::filesystem;

std::string movtool(const std::string& arguments, bool* ok) {
    return movtest::runCommand(std::string(MOVTOOL) + " " + arguments + " 2>&1", ok);
}

struct Rate {
    const char* name;
    double fps;
};
const Rate kRates[] = {{"25", 25}, {"2997", 30000 / 1001.0}, {"23976", 24000 / 1001.0}};

void PrintTo(const Rate& rate, std::ostream* out) {
    *out << rate.fps << " fps";
}

std::string rateName(const testing::TestParamInfo<Rate>& info) {
    return std::string("fps") + info.param.name;
}

// A source and the frames wanted of it: a point a third of a frame away from each boundary, so
// that only the nearest boundary gives these frames.
struct Cut {
    std::string file;
    int first = 0, last = -1;  // last < first: the whole movie
    double fps = 25;
    std::string argument() const {
        if (last < first)
            return movtest::quoted(file);
        const double in = (first + 0.3) / fps, out = (last + 1 - 0.3) / fps;
        return movtest::quoted(file + "@" + std::to_string(in) + "," + std::to_string(out));
    }
};

// The hashes ffmpeg's decode of the result must give, and the numbers GStreamer's must give
// (`numbered`: the number of each source's first frame).
struct Wanted {
    std::vector<std::string> hashes;
    std::vector<int> numbers;
};
Wanted WantedOf(const std::vector<Cut>& cuts, const std::vector<int>& numbered) {
    Wanted wanted;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const std::vector<std::string> frames = movtest::frameHashes(cuts[i].file);
        const int first = cuts[i].last < cuts[i].first ? 0 : cuts[i].first;
        const int last = cuts[i].last < cuts[i].first ? int(frames.size()) - 1 : cuts[i].last;
        for (int n = first; n <= last; ++n) {
            wanted.hashes.push_back(frames.at(size_t(n)));
            wanted.numbers.push_back(numbered[i] + n);
        }
    }
    return wanted;
}

std::string Combine(const std::string& out, const std::vector<Cut>& cuts, const char* mode, bool* ok) {
    std::string arguments = "combine " + movtest::quoted(out);
    for (const Cut& cut : cuts)
        arguments += " " + cut.argument();
    return movtool(arguments + " " + mode, ok);
}

size_t VideoStreams(const std::string& file) {
    const std::string out = movtest::runCommand("ffprobe -v error -select_streams v -show_entries stream=index "
                                                "-of csv=p=0 " +
                                                movtest::quoted(file));
    return size_t(std::count(out.begin(), out.end(), '\n'));
}

// GStreamer's decode of the result. Its QuickTime demuxer cannot judge a join whose edits go into
// media past the movie's end (GstCanJudge), as a join of cuts after the first one's sync sample
// does; `gstJudges` says which kind the join is, so that the check never goes quietly unasked.
void ExpectGstDecodes(const std::string& file, const std::vector<int>& numbers, bool gstJudges) {
    const bool canJudge = joinjudge::GstCanJudge(movtest::openMovie(file));
    ASSERT_EQ(canJudge, gstJudges) << (canJudge ? "GStreamer can judge this join: expect it to"
                                                : "an edit's media runs past the movie's end: GStreamer cannot judge");
    if (canJudge) {
        EXPECT_EQ(movtest::gstreamerNumbers(file), numbers);
    }
}

// A self-contained join of sources that differ in their video's timing: one video track that
// decodes to exactly the cuts' frames; `numbered` is the number each source's frames start at.
void ExpectOneVideoTrackOfTheCuts(const std::string& out, const std::vector<Cut>& cuts,
                                  const std::vector<int>& numbered, bool gstJudges) {
    const Wanted wanted = WantedOf(cuts, numbered);
    bool ok = false;
    const std::string said = Combine(out, cuts, "--self-contained", &ok);
    ASSERT_TRUE(ok) << said;
    EXPECT_EQ(VideoStreams(out), 1);
    EXPECT_EQ(movtest::frameHashes(out), wanted.hashes);
    ExpectGstDecodes(out, wanted.numbers, gstJudges);
}

class MovtoolCombine : public testing::TestWithParam<Rate> {
  protected:
    std::string fixture(const std::string& suffix) const {
        return movtest::fixture(std::string("cut_") + GetParam().name + suffix);
    }
    Cut cut(const std::string& suffix, int first = 0, int last = -1) const {
        return {fixture(suffix), first, last, GetParam().fps};
    }
};

// Frames 7-12 of the QuickTime writer's movie, 0-29 of the MP4 writer's and frame 20 of the
// first alone; and the whole of the first with frames 0-29 of the second, which GStreamer can
// judge while the movie carries each source's whole media.
TEST_P(MovtoolCombine, JoinsMoviesOfTwoWritersFrameExactly) {
    movtest::ScratchFolder scratch;
    const struct {
        std::vector<Cut> cuts;
        std::vector<int> numbered;
        bool gstJudges;
    } joins[] = {{{cut(".mov", 7, 12), cut(".mp4", 0, 29), cut(".mov", 20, 20)}, {0, 100, 0}, false},
                 {{cut(".mov"), cut(".mp4", 0, 29)}, {0, 100}, true}};
    for (const auto& join : joins) {
        const std::string out = scratch.file("joined.mov");
        ExpectOneVideoTrackOfTheCuts(out, join.cuts, join.numbered, join.gstJudges);
    }
}

// A reference movie of a cut of one file and the whole file, which ffmpeg follows to that file.
TEST_P(MovtoolCombine, JoinsIntoAReferenceMovie) {
    movtest::ScratchFolder scratch;
    const std::vector<Cut> cuts = {cut(".mov", 3, 9), cut(".mov")};
    const Wanted wanted = WantedOf(cuts, {0, 0});
    const std::string out = scratch.file("joined.mov");
    bool ok = false;
    const std::string said = Combine(out, cuts, "--reference", &ok);
    ASSERT_TRUE(ok) << said;
    EXPECT_LT(fs::file_size(out), 20'000u);  // no media of its own
    EXPECT_EQ(movtest::frameHashes(out, "-enable_drefs 1"), wanted.hashes);
}

// Sources whose video is counted in another time scale (90 kHz) share the one video track.
TEST_P(MovtoolCombine, JoinsMoviesOfDifferentMediaTimeScales) {
    movtest::ScratchFolder scratch;
    ExpectOneVideoTrackOfTheCuts(scratch.file("cuts.mov"), {cut(".mov", 7, 12), cut("_90k.mov", 4, 15)}, {0, 200},
                                 false);
    ExpectOneVideoTrackOfTheCuts(scratch.file("whole.mov"), {cut(".mov"), cut("_90k.mov", 0, 15)}, {0, 200}, true);
}

INSTANTIATE_TEST_SUITE_P(Rates, MovtoolCombine, testing::ValuesIn(kRates), rateName);

// 25 fps and 29.97 fps sources pass the check of step 2 and make one video track.
TEST(MovtoolCombineRates, JoinsMoviesOfDifferentFrameRates) {
    movtest::ScratchFolder scratch;
    const std::vector<Cut> cuts = {{movtest::fixture("cut_25.mov"), 7, 12, 25},
                                   {movtest::fixture("cut_2997.mp4"), 5, 30, 30000 / 1001.0},
                                   {movtest::fixture("cut_23976.mov"), 0, 47, 24000 / 1001.0}};
    ExpectOneVideoTrackOfTheCuts(scratch.file("cuts.mov"), cuts, {0, 100, 0}, false);
    // The whole of the first and the start of the second, which GStreamer can judge.
    const std::vector<Cut> whole = {{movtest::fixture("cut_25.mov"), 0, -1, 25},
                                    {movtest::fixture("cut_2997.mp4"), 0, 30, 30000 / 1001.0}};
    ExpectOneVideoTrackOfTheCuts(scratch.file("whole.mov"), whole, {0, 100}, true);
}

// What step 1 and step 2 refuse is refused with their messages, and nothing is written.
TEST(MovtoolCombineRates, RefusesWhatTheAssistantRefuses) {
    movtest::ScratchFolder scratch;
    const std::string text = scratch.file("notes.mov");
    movtest::writeWholeFile(text, mov::Bytes(100, 'x'));
    const std::string cut25 = movtest::quoted(movtest::fixture("cut_25.mov"));
    const struct {
        std::string sources;
        std::string message;
    } cases[] = {
        {cut25, "Please Enter a Valid Number!\n\nThis assistant will help you to combine 2 or more movies."},
        {cut25 + " " + movtest::quoted(movtest::fixture("join_a.mov")),
         "The Movies you want to combine are not of the same type !\n\nYou can only combine Movies with the same "
         "Track Characteristics."},
        {cut25 + " " + movtest::quoted(movtest::fixture("two_video.mov")),
         "The selected movie has more than 1 video track.\n\nKorvel can't currently handle movies with more than 1 "
         "video track."},
        {cut25 + " " + scratch.file("absent.mov"), "Couldn't open the selected file."},
        {cut25 + " " + text, "Couldn't open the selected file.\n\nThe selected file may be not a movie file."},
    };
    const std::string out = scratch.file("joined.mov");
    for (const auto& c : cases) {
        bool ok = true;
        const std::string said = movtool("combine " + out + " " + c.sources + " --self-contained", &ok);
        EXPECT_FALSE(ok) << c.sources;
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(out)) << c.sources;
    }
    // A destination that is one of the sources.
    const std::string source = scratch.file("source.mov");
    fs::copy_file(movtest::fixture("cut_25.mov"), source);
    const mov::Bytes before = movtest::readWholeFile(source);
    bool ok = true;
    const std::string said = movtool("combine " + source + " " + source + " " + cut25 + " --reference", &ok);
    EXPECT_FALSE(ok) << said;
    EXPECT_EQ(movtest::readWholeFile(source), before);
    // Arguments it cannot read.
    for (const char* arguments : {"combine out.mov a.mov b.mov", "combine out.mov a.mov@2,1 b.mov --reference"}) {
        const std::string usage = movtool(arguments, &ok);
        EXPECT_FALSE(ok);
        EXPECT_NE(usage.find("usage"), std::string::npos) << usage;
    }
}

}  // namespace
