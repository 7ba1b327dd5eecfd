// A track is as long as its edits, whatever its header says: movies from other writers store
// track and movie headers that disagree with the edit lists, and every edit that asks for a
// track's whole length must still work. ffprobe judges the saved results.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "FileTools.h"
#include "MovieAtomFixtures.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTimeScale.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

namespace mov {
namespace {

// The duration field of a version-0 'tkhd' or 'mvhd' starting at `atom`.
void patchDuration(Bytes& file, size_t atom, bool trackHeader, uint32_t value) {
    movtest::putU32(file, atom + (trackHeader ? 28 : 24), value);
}

struct LengthCase {
    const char* name;
    const char* fixture;
    // Makes the movie to test from the fixture; nothing to do for a fixture as it stands.
    std::function<void(Bytes&)> patch;
    std::vector<uint64_t> editLengths;  // per track, movie units
};

const LengthCase lengthCases[] = {
    // A sound header of 4019 over edits of 4000, the movie header following it.
    {"SoundHeaderLonger", "h264_aac_tc25.mov",
     [](Bytes& f) {
         patchDuration(f, movtest::findAtom(f, "tkhd", 1), true, 4019);
         patchDuration(f, movtest::findAtom(f, "mvhd"), false, 4019);
     },
     {4000, 4000, 4000}},
    // Every header short of the edits.
    {"HeadersShorter", "h264_aac_tc25.mov",
     [](Bytes& f) {
         patchDuration(f, movtest::findAtom(f, "tkhd", 0), true, 3960);
         patchDuration(f, movtest::findAtom(f, "tkhd", 1), true, 3980);
         patchDuration(f, movtest::findAtom(f, "tkhd", 2), true, 3960);
         patchDuration(f, movtest::findAtom(f, "mvhd"), false, 3980);
     },
     {4000, 4000, 4000}},
    {"Mp2", "codec_mp2.mov", {}, {493}},
    {"MsP", "codec_msP.mov", {}, {493}},
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackLength : public testing::TestWithParam<LengthCase> {
  protected:
    void SetUp() override {
        path = dir.file("source.mov");
        Bytes file = movtest::readWholeFile(movtest::fixture(GetParam().fixture));
        if (GetParam().patch)
            GetParam().patch(file);
        movtest::writeWholeFile(path, file);
        movie = movtest::openMovie(path);
        ASSERT_EQ(movie.tracks.size(), GetParam().editLengths.size());
    }
    uint64_t longest() const {
        uint64_t n = 0;
        for (uint64_t l : GetParam().editLengths)
            n = std::max(n, l);
        return n;
    }
    size_t soundTrack() const {
        for (size_t i = 0; i < movie.tracks.size(); ++i)
            if (mediaType(movie.tracks[i]) == fourcc("soun"))
                return i;
        ADD_FAILURE() << "no sound track";
        return 0;
    }
    // ffprobe's duration of the whole saved movie, in movie units.
    double probedDuration(const std::string& file) const {
        for (const movtest::ProbeSection& s : movtest::ffprobe(file, "-enable_drefs 1 -show_format"))
            if (s.count("duration"))
                return std::stod(s.at("duration")) * movie.header.timeScale;
        ADD_FAILURE() << "ffprobe gives no duration";
        return 0;
    }
    movtest::ScratchFolder dir;
    std::string path;
    Movie movie;
};

TEST_P(TrackLength, EachTrackIsAsLongAsItsEdits) {
    for (size_t i = 0; i < movie.tracks.size(); ++i)
        EXPECT_EQ(trackTimeDuration(movie.tracks[i]), GetParam().editLengths[i]) << "track " << i + 1;
    EXPECT_EQ(movieTimeDuration(movie), longest());
}

TEST_P(TrackLength, ReferenceSaveKeepsTheLength) {
    const std::string out = dir.file("reference.mov");
    const Status st = saveReferenceMovie(movie, out);
    ASSERT_TRUE(st) << st.message;
    EXPECT_NEAR(probedDuration(out), double(longest()), 1.0);
    EXPECT_EQ(movieTimeDuration(movtest::openMovie(out)), longest());
}

// The playback speed: every track scaled from 0 over its whole length, to half the speed.
TEST_P(TrackLength, WholeTracksScale) {
    for (Track& t : movie.tracks) {
        const size_t edits = effectiveEdits(movie, t).size();
        const int64_t length = int64_t(trackTimeDuration(t));
        const Status st = scaleTrackSegment(movie, t, 0, length, 2 * length);
        ASSERT_TRUE(st) << st.message;
        EXPECT_EQ(trackTimeDuration(t), uint64_t(2 * length));
        EXPECT_EQ(t.edits.size(), edits) << "no edit may stay unscaled";
    }
    const std::string out = dir.file("slow.mov");
    ASSERT_TRUE(saveReferenceMovie(movie, out));
    EXPECT_NEAR(probedDuration(out), double(2 * longest()), 1.0);
}

// Import Track: the whole sound track into another movie.
TEST_P(TrackLength, SoundTrackImportsWhole) {
    Movie other = movtest::openMovie(movtest::fixture("join_b.mov"));
    const Track& sound = movie.tracks[soundTrack()];
    size_t added = 0;
    ASSERT_TRUE(addEmptyTrackToMovie(sound, other, added));
    const Status st =
        insertTrackSegment(movie, sound, 0, int64_t(trackTimeDuration(sound)), other, other.tracks[added - 1], 0);
    ASSERT_TRUE(st) << st.message;
    EXPECT_EQ(trackTimeDuration(other.tracks[added - 1]), GetParam().editLengths[soundTrack()]);
}

// Combining with the default points: the whole movie twice, end to end.
TEST_P(TrackLength, WholeMoviesJoin) {
    Movie joined;
    joined.header.timeScale = movie.header.timeScale;
    for (int i = 0; i < 2; ++i) {
        const Status st = insertMovie(joined, movie, 0, movieDurationSeconds(movie));
        ASSERT_TRUE(st) << st.message;
    }
    EXPECT_EQ(movieTimeDuration(joined), 2 * longest());
    const std::string out = dir.file("joined.mov");
    ASSERT_TRUE(saveReferenceMovie(joined, out));
    EXPECT_NEAR(probedDuration(out), double(2 * longest()), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Movies, TrackLength, testing::ValuesIn(lengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mov

namespace mov {
namespace {

// A new movie time scale rounds each edit on its own: the movie stays as long as its longest
// track, which may have grown a unit.
TEST(MovieTimeScaleChange, TheMovieIsAsLongAsItsLongestTrackAfterwards) {
    Movie movie = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    movie.header.timeScale = 2;
    for (Track& track : movie.tracks) {
        track.hasEditList = true;
        track.edits = {Edit{1, 0, 0x10000}, Edit{1, 0, 0x10000}};
        track.header.duration = 2;
    }
    movie.header.duration = 2;
    setMovieTimeScale(movie, 1);
    for (const Track& track : movie.tracks)
        EXPECT_LE(track.header.duration, movie.header.duration);
}

}  // namespace
}  // namespace mov
