// Every generated movie: its movie atom reads into the model and writes back byte for byte, and
// the model shows the tracks ffprobe sees.
#include <gtest/gtest.h>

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
        path = movtest::fixturePath(GetParam());
        atom = movtest::movieAtomOf(movtest::readFile(path));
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

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureMovie, testing::ValuesIn(movtest::fixtureMovies()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
