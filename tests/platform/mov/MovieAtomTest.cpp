// Every generated movie: its movie atom reads into the model and writes back byte for byte, and
// the model shows the tracks ffprobe sees.
#include <gtest/gtest.h>

#include "FileTools.h"
#include "MovieAtomFixtures.h"
#include "platform/mov/MovieAtom.h"

using namespace mov;

namespace {

std::string codecType(FourCC mediaType) {
    if (mediaType == fourcc("vide"))
        return "video";
    if (mediaType == fourcc("soun"))
        return "audio";
    return "data";
}

class FixtureMovie : public testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        path = movtest::fixture(GetParam());
        atom = movtest::movieAtomOf(movtest::readWholeFile(path));
        ASSERT_FALSE(atom.empty()) << "no movie atom in " << path;
        Status status = readMovieAtom(atom.data(), atom.size(), movie);
        ASSERT_TRUE(status.ok()) << status.message;
    }
    std::string path;
    Bytes atom;
    Movie movie;
};

TEST_P(FixtureMovie, WritesBackTheBytesItWasReadFrom) {
    EXPECT_TRUE(writeMovieAtom(movie) == atom);
}

TEST_P(FixtureMovie, ShowsTheTracksFfprobeSees) {
    auto streams =
        movtest::ffprobe(path, "-show_entries stream=codec_type,codec_tag_string,time_base,nb_frames");
    ASSERT_EQ(movie.tracks.size(), streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        SCOPED_TRACE("track " + std::to_string(i + 1));
        const Media& media = movie.tracks[i].media;
        EXPECT_EQ(codecType(media.type()), streams[i]["codec_type"]);
        EXPECT_EQ("1/" + std::to_string(media.timeScale), streams[i]["time_base"]);
        EXPECT_EQ(std::to_string(media.samples.sampleCount), streams[i]["nb_frames"]);
        ASSERT_EQ(media.samples.descriptions.size(), 1u);
        EXPECT_EQ(fourccText(media.samples.descriptions[0].format), streams[i]["codec_tag_string"]);
        EXPECT_EQ(media.samples.descriptions[0].dataReferenceIndex(), 1);
    }
}

class EditedMovie : public FixtureMovie {};

// A removed atom leaves its place in the file order, so restoring it gives the original bytes.
TEST_P(EditedMovie, RestoredEditListGoesBackInItsPlace) {
    Track& track = movie.tracks[0];
    ASSERT_TRUE(track.hasEditList);
    const std::vector<Edit> edits = track.edits;
    track.hasEditList = false;
    track.edits.clear();
    const Bytes without = writeMovieAtom(movie);
    EXPECT_EQ(without.size(), atom.size() - (8 + 8 + 8 + 12 * edits.size()));
    track.hasEditList = true;
    track.edits = edits;
    EXPECT_TRUE(writeMovieAtom(movie) == atom);
}

// A track built in memory has no file order: its atoms are written in the usual order and read
// back into the same fields.
TEST_P(EditedMovie, NewTrackIsWrittenAndReadBack) {
    Track track = movie.tracks[0];
    for (KeptChildren* k : {&track.kept, &track.keptEdts, &track.media.keptMdia, &track.media.keptMinf,
                            &track.media.keptDinf, &track.media.samples.kept})
        *k = {};
    track.header.trackId = 99;
    track.edits.push_back({100, -1, 0x10000});
    movie.tracks.push_back(track);
    const Bytes written = writeMovieAtom(movie);
    Movie again;
    Status status = readMovieAtom(written.data(), written.size(), again);
    ASSERT_TRUE(status.ok()) << status.message;
    ASSERT_EQ(again.tracks.size(), movie.tracks.size());
    const Track& back = again.tracks.back();
    EXPECT_EQ(back.header.trackId, 99u);
    EXPECT_EQ(back.edits, track.edits);
    EXPECT_EQ(back.media.samples.sampleSizes, track.media.samples.sampleSizes);
    EXPECT_EQ(back.media.samples.chunkOffsets, track.media.samples.chunkOffsets);
    EXPECT_EQ(back.media.handler.name, track.media.handler.name);
    // These writers use the usual order too.
    EXPECT_EQ(back.kept.order, movie.tracks[0].kept.order);
    EXPECT_EQ(back.media.keptMinf.order, movie.tracks[0].media.keptMinf.order);
}

// Times that outgrow the 32 bits of version-0 headers and edit lists are written in version 1,
// never cut short; times that still fit keep the version they were read with.
TEST_P(EditedMovie, TimesPastThirtyTwoBitsAreWrittenWhole) {
    const uint64_t longTime = (uint64_t(1) << 32) + 12345;
    Track& track = movie.tracks[0];
    track.edits.insert(track.edits.begin(), Edit{longTime, -1, 0x10000});
    track.header.duration += longTime;
    track.media.duration = longTime;
    movie.header.duration = track.header.duration;
    const Bytes written = writeMovieAtom(movie);
    Movie again;
    Status status = readMovieAtom(written.data(), written.size(), again);
    ASSERT_TRUE(status.ok()) << status.message;
    const Track& back = again.tracks[0];
    EXPECT_EQ(back.edits, track.edits);
    EXPECT_EQ(back.header.duration, track.header.duration);
    EXPECT_EQ(back.media.duration, longTime);
    EXPECT_EQ(again.header.duration, movie.header.duration);
    EXPECT_EQ(again.tracks[1].header.version, movie.tracks[1].header.version);
}

INSTANTIATE_TEST_SUITE_P(Fixture, EditedMovie, testing::Values("h264_aac_tc25.mov", "iso.mp4"),
                         [](const auto& info) {
                             return std::string(info.param == "iso.mp4" ? "iso" : "mov");
                         });

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureMovie, testing::ValuesIn(movtest::fixtureMovies()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
