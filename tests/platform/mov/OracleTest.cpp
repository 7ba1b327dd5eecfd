// Outside judges: ffprobe and ffmpeg read what the writers made and must find the same packets
// and decode the same frames as from the source.

#include <gtest/gtest.h>

#include <algorithm>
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

// Every track shows 15 frames' time of its media from frame 5 on, where it showed it from its
// start. The movie takes the time scale of its video so that no frame is cut; a movie without
// video counts thirtieths of a second.
void showPart(Movie& movie) {
    uint32_t scale = 48000, frame = 1600;
    for (const Track& track : movie.tracks)
        if (track.media.type() == fourcc("vide")) {
            scale = track.media.timeScale;
            frame = track.media.samples.timeToSample[0].delta;
            break;
        }
    movie.header.timeScale = scale;
    movie.header.duration = 15 * frame;
    for (Track& track : movie.tracks) {
        const int64_t start = track.edits.empty() ? 0 : std::max<int64_t>(track.edits[0].mediaTime, 0);
        const int64_t skipped = int64_t(5) * frame * track.media.timeScale / scale;
        track.edits = {{15 * frame, start + skipped, 0x10000}};
        track.hasEditList = true;
        track.header.duration = 15 * frame;
    }
}

// The sound ffmpeg decodes from the file's first sound stream, as 16-bit samples.
std::string decodedSound(const std::string& file, const std::string& options = "") {
    bool ok = false;
    std::string sound = movtest::runCommand(
        "ffmpeg -nostdin -v error " + options + " -i " + movtest::quoted(file) + " -map 0:a:0 -f s16le -",
        &ok);
    EXPECT_TRUE(ok) << file;
    return sound;
}

// An edit that shows part of the media: the self-contained copy holds that part from the sync
// sample before it, and ffmpeg and GStreamer decode the same pictures and sound from it as from
// the movie.
TEST_P(WrittenMovie, SelfContainedCopyOfAPartHoldsItAndShowsTheSame) {
    showPart(movie);
    const std::string ref = scratch.file("ref.mov"), out = scratch.file("part.mov");
    ASSERT_TRUE(saveReferenceMovie(movie, ref));
    Status s = saveSelfContainedMovie(movie, out);
    ASSERT_TRUE(s) << s.message;
    EXPECT_LT(fs::file_size(out), fs::file_size(source));

    if (std::any_of(movie.tracks.begin(), movie.tracks.end(),
                    [](const Track& t) { return t.media.type() == fourcc("soun"); })) {
        // FFmpeg may play the last packet of the movie's part whole: the copy's sound is where
        // the part ends.
        const std::string before = decodedSound(ref, "-enable_drefs 1"), after = decodedSound(out);
        EXPECT_GT(after.size(), before.size() * 9 / 10);
        EXPECT_TRUE(after == before.substr(0, after.size()));
    }
    if (std::any_of(movie.tracks.begin(), movie.tracks.end(),
                    [](const Track& t) { return t.media.type() == fourcc("vide"); })) {
        const std::vector<int> shown = movtest::decodedNumbers(ref, "-enable_drefs 1");
        ASSERT_EQ(shown.size(), 15u);
        EXPECT_EQ(movtest::decodedNumbers(out), shown);
        EXPECT_EQ(movtest::gstreamerNumbers(out), shown);
        // Without its edits the copy holds the part from a sync sample before it on, not the
        // pictures after it.
        const std::vector<int> held = movtest::decodedNumbers(out, "-ignore_editlist 1");
        ASSERT_FALSE(held.empty());
        EXPECT_LE(held.front(), shown.front());
        EXPECT_LE(held.back(), shown.back() + 3);
    }
}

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
