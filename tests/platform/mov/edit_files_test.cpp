// Edits saved to files and judged from outside: ffprobe reads what both writers wrote, and
// the engine reads it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FileTools.h"
#include "MovieAtomFixtures.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

namespace fs = std::filesystem;
using movtest::ffprobe;
using movtest::ProbeSection;

Movie open(const std::string& name) {
    return movtest::openMovie(movtest::fixture(name));
}

double number(const ProbeSection& s, const std::string& key) {
    auto it = s.find(key);
    return it == s.end() || it->second == "N/A" ? -1 : std::stod(it->second);
}

// The sections of one kind, told apart by a key only they have.
std::vector<ProbeSection> sections(const std::vector<ProbeSection>& all, const std::string& kind) {
    const std::string key = kind == "STREAM" ? "index" : "stream_index";
    std::vector<ProbeSection> out;
    for (const ProbeSection& s : all)
        if (s.count(key))
            out.push_back(s);
    return out;
}

// The edit list of the first 'elst' in a file, read from its bytes.
std::vector<Edit> rawEditList(const std::string& path) {
    const Bytes file = movtest::readWholeFile(path);
    const uint8_t tag[] = {'e', 'l', 's', 't'};
    auto at = std::search(file.begin(), file.end(), std::begin(tag), std::end(tag));
    std::vector<Edit> edits;
    if (at == file.end())
        return edits;
    ByteReader r(&*at + 4, size_t(file.end() - at - 4));
    const uint8_t version = r.u8();
    r.u24();
    const uint32_t count = r.u32();
    for (uint32_t i = 0; i < count && !r.failed(); ++i) {
        Edit e;
        e.duration = version ? r.u64() : r.u32();
        e.mediaTime = version ? r.s64() : r.s32();
        e.rate = r.s32();
        edits.push_back(e);
    }
    return edits;
}

enum class Writer { reference, selfContained };

struct ProbeCase {
    const char* name;
    std::function<Status(Movie&, Track&)> edit;  // on the first track
    double startTime;                            // ffprobe's start time of the stream
    size_t packets;                              // packets not marked for discarding; 0: not judged
    double lastPts;                              // the greatest time of those packets, seconds
    double duration;                             // the movie's, seconds
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedEdits : public ::testing::TestWithParam<std::tuple<ProbeCase, Writer>> {};

// h264_bframes.mov: 75 frames at 25 fps with B-frames; movie time scale 1000, media 12800; one
// edit {3000, 1024, 1} skips the two frames of composition delay.
const ProbeCase probeCases[] = {
    {"OffsetOnBFrames", [](Movie& m, Track& t) { return setTrackOffset(m, t, 1000); }, 1.0, 75, 3.96, 4.0},
    {"TwoIdenticalEntries",
     [](Movie& m, Track& t) {
         const Edit e = t.edits.front();
         replaceEdits(m, t, {e, e});
         return Status::success();
     },
     0.0, 150, 5.96, 6.0},
    // FFmpeg does not leave a gap for an empty edit after media: it repeats packets around it,
    // so only the times after the gap and the movie's end are judged.
    {"EmptyEditInMiddle", [](Movie& m, Track& t) { return insertEmptyTrackSegment(m, t, 1000, 500); }, 0.0, 0,
     3.46, 3.5},
    {"ZeroDurationEntryFirst",
     [](Movie& m, Track& t) {
         std::vector<Edit> edits = t.edits;
         edits.insert(edits.begin(), Edit{0, 0, 0x10000});
         replaceEdits(m, t, edits);
         return Status::success();
     },
     0.0, 75, 2.96, 3.0},
    {"DeleteFirstSecond", [](Movie& m, Track& t) { return deleteTrackSegment(m, t, 0, 1000); }, 0.0, 50, 1.96,
     2.0},
};

bool discarded(const ProbeSection& packet) {
    auto it = packet.find("flags");
    return it != packet.end() && it->second.find('D') != std::string::npos;
}

TEST_P(SavedEdits, FfprobeSeesTheEdits) {
    const auto& [c, writer] = GetParam();
    movtest::ScratchFolder dir;
    Movie movie = open("h264_bframes.mov");
    ASSERT_FALSE(movie.tracks.empty());
    ASSERT_TRUE(c.edit(movie, movie.tracks[0]));
    const std::string out = dir.file("edited.mov");
    const Status st =
        writer == Writer::reference ? saveReferenceMovie(movie, out) : saveSelfContainedMovie(movie, out);
    ASSERT_TRUE(st) << st.message;

    const std::vector<Edit> saved = rawEditList(out), edits = movie.tracks[0].edits;
    if (writer == Writer::reference) {
        EXPECT_EQ(saved, edits);
    } else {  // the same edits, into the copy's media of only the samples they show
        ASSERT_EQ(saved.size(), edits.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(saved[i].duration, edits[i].duration) << i;
            EXPECT_EQ(saved[i].rate, edits[i].rate) << i;
            EXPECT_EQ(saved[i].empty(), edits[i].empty()) << i;
        }
    }
    const auto probe =
        ffprobe(out, "-enable_drefs 1 -show_format -show_streams -show_packets -select_streams v:0");
    const auto streams = sections(probe, "STREAM");
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_NEAR(number(streams[0], "start_time"), c.startTime, 0.001);
    size_t shown = 0;
    double last = -1;
    for (const ProbeSection& p : sections(probe, "PACKET")) {
        if (discarded(p))
            continue;
        ++shown;
        last = std::max(last, number(p, "pts_time"));
    }
    if (c.packets) {
        EXPECT_EQ(shown, c.packets);
    }
    EXPECT_NEAR(last, c.lastPts, 0.001);
    const auto format =
        std::find_if(probe.begin(), probe.end(), [](auto& s) { return s.count("format_name"); });
    ASSERT_NE(format, probe.end());
    EXPECT_NEAR(number(*format, "duration"), c.duration, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Edit, SavedEdits,
                         ::testing::Combine(::testing::ValuesIn(probeCases),
                                            ::testing::Values(Writer::reference, Writer::selfContained)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Writer::reference ? "Reference"
                                                                                  : "SelfContained");
                         });

// ffprobe plays every edit at rate 1, so scaled segments are judged by the engine's reader and
// the stored bytes.
TEST(EditSavedScale, RatesSurviveSavingAndReading) {
    movtest::ScratchFolder dir;
    Movie movie = open("h264_bframes.mov");
    Track& t = movie.tracks[0];
    ASSERT_TRUE(scaleTrackSegment(movie, t, 0, 3000, 6000));
    ASSERT_TRUE(scaleTrackSegment(movie, t, 1000, 2000, 1000));
    const std::vector<Edit> scaled = t.edits;
    EXPECT_EQ(scaled, (std::vector<Edit>{
                          {1000, 1024, 0x8000}, {1000, 1024 + 6400, 0x10000}, {3000, 1024 + 19200, 0x8000}}));
    EXPECT_EQ(movie.header.duration, 5000u);

    for (Writer w : {Writer::reference, Writer::selfContained}) {
        const std::string out = dir.file(w == Writer::reference ? "ref.mov" : "flat.mov");
        ASSERT_TRUE(w == Writer::reference ? saveReferenceMovie(movie, out)
                                           : saveSelfContainedMovie(movie, out));
        EXPECT_EQ(rawEditList(out), scaled);
        Movie back;
        ASSERT_TRUE(openMovieFile(out, back));
        EXPECT_EQ(back.tracks[0].edits, scaled);
        EXPECT_EQ(back.tracks[0].header.duration, 5000u);
        EXPECT_EQ(back.header.duration, 5000u);
    }
    // And back to the original speed: one edit at rate 1 again.
    ASSERT_TRUE(scaleTrackSegment(movie, t, 1000, 1000, 2000));
    ASSERT_TRUE(scaleTrackSegment(movie, t, 0, 6000, 3000));
    EXPECT_EQ(t.edits, (std::vector<Edit>{{3000, 1024, 0x10000}}));
}

TEST(EditSavedInsert, ReferenceToAnotherFileShowsItsPackets) {
    movtest::ScratchFolder dir;
    Movie dst = open("video_23976.mov");
    const Movie src = open("h264_bframes.mov");
    size_t added = 0;
    ASSERT_TRUE(addEmptyTrackToMovie(src.tracks[0], dst, added));
    ASSERT_TRUE(insertTrackSegment(src, src.tracks[0], 0, 2000, dst, dst.tracks[added - 1], 0));
    EXPECT_EQ(dst.tracks[added - 1].media.samples.sampleCount, src.tracks[0].media.samples.sampleCount);
    const std::string out = dir.file("with-reference.mov");
    ASSERT_TRUE(saveReferenceMovie(dst, out));

    // Every packet of the new stream is one of the source file's, and two seconds of them play.
    std::set<std::pair<std::string, std::string>> sourcePackets;
    for (const ProbeSection& p :
         sections(ffprobe(movtest::fixture("h264_bframes.mov"), "-show_packets"), "PACKET"))
        sourcePackets.insert({p.at("pos"), p.at("size")});
    size_t shown = 0;
    for (const ProbeSection& p :
         sections(ffprobe(out, "-enable_drefs 1 -show_packets -select_streams v:1"), "PACKET")) {
        EXPECT_TRUE(sourcePackets.count({p.at("pos"), p.at("size")})) << p.at("pos");
        shown += discarded(p) ? 0 : 1;
    }
    EXPECT_EQ(shown, 50u);
}

TEST(EditSavedInsert, WholeMovieAppendedAtTheEnd) {
    movtest::ScratchFolder dir;
    Movie dst = open("video_23976.mov");
    const Movie src = open("h264_bframes.mov");
    const uint64_t before = dst.header.duration;
    ASSERT_TRUE(insertMovie(dst, src, 1.0, 1.0));
    // The time scales differ: the samples join the one video track in a scale that holds both.
    ASSERT_EQ(dst.tracks.size(), 1u);
    const uint64_t unitsPerSecond = dst.header.timeScale;
    const std::vector<Edit>& edits = dst.tracks[0].edits;
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[0].duration, before);
    EXPECT_EQ(edits[1].duration, unitsPerSecond);
    EXPECT_EQ(dst.header.duration, before + unitsPerSecond);
    const std::string out = dir.file("appended.mov");
    ASSERT_TRUE(saveSelfContainedMovie(dst, out));
    const auto probe = ffprobe(out, "-show_streams -show_format");
    ASSERT_EQ(sections(probe, "STREAM").size(), 1u);
    const auto format =
        std::find_if(probe.begin(), probe.end(), [](auto& s) { return s.count("format_name"); });
    ASSERT_NE(format, probe.end());
    EXPECT_NEAR(number(*format, "duration"), double(before + unitsPerSecond) / unitsPerSecond, 0.01);
}

// A sample description that names no data reference: the reference save refuses it as the
// self-contained save does, and writes nothing that other programs could not read.
TEST(EditSavedReference, ADescriptionWithoutItsDataReferenceIsRefused) {
    movtest::ScratchFolder dir;
    Movie movie = open("h264_aac_tc25.mov");
    movie.tracks[0].media.samples.descriptions[0].setDataReferenceIndex(5);
    const Status flat = saveSelfContainedMovie(movie, dir.file("flat.mov"));
    const Status reference = saveReferenceMovie(movie, dir.file("ref.mov"));
    EXPECT_EQ(flat.code, badDataRefIndex);
    EXPECT_EQ(reference.code, badDataRefIndex);
    EXPECT_EQ(reference.message, flat.message);
    EXPECT_FALSE(fs::exists(dir.file("ref.mov")));
}

}  // namespace
}  // namespace mov
