// Outside judges: ffprobe and ffmpeg read what the writers made and must find the same packets
// and decode the same frames as from the source.

#include <gtest/gtest.h>

#include <filesystem>

#include "FileTools.h"
#include "platform/mov/MovieFile.h"

namespace {

using namespace mov;
namespace fs = std::filesystem;

const char* const kMovies[] = {
    "h264_aac_tc25.mov", "mjpeg_pcm_2997df.mov", "video_23976.mov",  "sound_only.mov",
    "two_video.mov",     "tracks22.mov",         "h264_bframes.mov", "iso.mp4"};

std::string testName(const testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!isalnum(uint8_t(c)))
            c = '_';
    return name;
}

std::string majorBrand(const std::string& file) {
    Bytes head = movtest::readWholeFile(file);
    if (head.size() < 12)
        return "";
    return std::string(head.begin() + 8, head.begin() + 12);
}

class WrittenMovie : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        source = movtest::fixture(GetParam());
        Status s = openMovieFile(source, movie);
        ASSERT_TRUE(s) << s.message;
    }
    std::string source;
    Movie movie;
    movtest::ScratchFolder scratch;
};

TEST_P(WrittenMovie, SelfContainedCopyHasTheSamePacketsAndFrames) {
    const std::string out = scratch.file("flat.mov");
    Status s = saveSelfContainedMovie(movie, out);
    ASSERT_TRUE(s) << s.message;
    EXPECT_EQ(majorBrand(out), "qt  ");
    EXPECT_EQ(movtest::probeStreams(out), movtest::probeStreams(source));
    EXPECT_EQ(movtest::probePackets(out), movtest::probePackets(source));
    EXPECT_EQ(movtest::decodedFrames(out), movtest::decodedFrames(source));

    // The copy reads back into the same tracks and timing.
    Movie copy;
    ASSERT_TRUE(openMovieFile(out, copy));
    ASSERT_EQ(copy.tracks.size(), movie.tracks.size());
    EXPECT_EQ(copy.header.timeScale, movie.header.timeScale);
    EXPECT_EQ(copy.header.duration, movie.header.duration);
    for (size_t i = 0; i < copy.tracks.size(); ++i) {
        EXPECT_EQ(copy.tracks[i].edits, movie.tracks[i].edits);
        EXPECT_EQ(copy.tracks[i].media.samples.sampleCount, movie.tracks[i].media.samples.sampleCount);
        EXPECT_EQ(copy.tracks[i].media.type(), movie.tracks[i].media.type());
    }
}

TEST_P(WrittenMovie, ReferenceMovieIsFollowedFromSiblingFoldersAndAfterAMove) {
    // The media in one folder, the reference movie in another beside it.
    fs::create_directories(scratch.path() / "project/media");
    fs::create_directories(scratch.path() / "project/refs");
    const std::string media = scratch.file("project/media/" + std::string(GetParam()));
    fs::copy_file(source, media);
    Movie fromMedia;
    ASSERT_TRUE(openMovieFile(media, fromMedia));
    const std::string ref = scratch.file("project/refs/ref.mov");
    Status s = saveReferenceMovie(fromMedia, ref);
    ASSERT_TRUE(s) << s.message;

    const Bytes written = movtest::readWholeFile(ref);
    EXPECT_FALSE(movtest::containsAtom(written, "mdat"));
    EXPECT_LT(written.size(), fs::file_size(media) / 2 + 64 * 1024);
    EXPECT_EQ(majorBrand(ref), "qt  ");
    const std::string expected = movtest::probePackets(source);
    EXPECT_EQ(movtest::probePackets(ref, "-enable_drefs 1"), expected);
    EXPECT_EQ(movtest::probeStreams(ref, "-enable_drefs 1"), movtest::probeStreams(source));

    fs::rename(scratch.path() / "project", scratch.path() / "moved");
    const std::string movedRef = scratch.file("moved/refs/ref.mov");
    EXPECT_EQ(movtest::probePackets(movedRef, "-enable_drefs 1"), expected);
    EXPECT_EQ(movtest::decodedFrames(movedRef, "-enable_drefs 1"), movtest::decodedFrames(source));
    Movie reopened;
    ASSERT_TRUE(openMovieFile(movedRef, reopened));
    for (const auto& track : reopened.tracks)
        for (const auto& d : track.media.dataReferences)
            EXPECT_EQ(d.resolvedPath, scratch.file("moved/media/" + std::string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WrittenMovie, testing::ValuesIn(kMovies), testName);

TEST(ReferenceMovie, SavedBesideItsMediaAndFromAReferenceMovie) {
    movtest::ScratchFolder scratch;
    const std::string media = scratch.file("media.mov");
    fs::copy_file(movtest::fixture("two_video.mov"), media);
    Movie movie;
    ASSERT_TRUE(openMovieFile(media, movie));
    ASSERT_TRUE(saveReferenceMovie(movie, scratch.file("first.mov")));
    // A reference movie saved as a reference again still points at the media.
    Movie first;
    ASSERT_TRUE(openMovieFile(scratch.file("first.mov"), first));
    fs::create_directories(scratch.path() / "sub");
    ASSERT_TRUE(saveReferenceMovie(first, scratch.file("sub/second.mov")));
    const std::string expected = movtest::probePackets(media);
    EXPECT_EQ(movtest::probePackets(scratch.file("first.mov"), "-enable_drefs 1"), expected);
    EXPECT_EQ(movtest::probePackets(scratch.file("sub/second.mov"), "-enable_drefs 1"), expected);
    // And flattening the reference movie brings the media back into one file.
    ASSERT_TRUE(openMovieFile(scratch.file("sub/second.mov"), first));
    ASSERT_TRUE(saveSelfContainedMovie(first, scratch.file("flat.mov")));
    EXPECT_EQ(movtest::probePackets(scratch.file("flat.mov")), expected);
}

}  // namespace
