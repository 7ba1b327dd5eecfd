// Importing, removing and re-timing tracks of the movie under edit on real fixtures; what Korvel
// writes afterwards is judged by ffprobe and GStreamer's discoverer.

#include <cmath>
#include <regex>

#include "TracksFixture.h"
#include "platform/mov/EditList.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"
#include "tracks/TrackOperations.h"

namespace {

// The static helpers read the movie under edit through Globals::em, so a test must open or assign
// a movie before it uses them. Track numbers start at 1. The remaining helpers save that movie
// into the test's folder and run ffprobe or gst-discoverer on the file, so these tests need both
// programs installed.
class TrackOperationsTest : public TracksFixture {
  protected:
    // Opens a second movie beside the one under edit, mostly as the source of an import.
    // Globals::em changes only if the test assigns the result to it.
    static std::shared_ptr<mov::Movie> read(const char* fixture) {
        return Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(fixture)));
    }
    // Looks the track up anew on each call, so it follows a change of Globals::em or of the track
    // order. A reference kept across such a change may no longer be valid.
    static mov::Track& track(size_t index) { return *mov::trackAt(*Globals::em, index); }
    static int64_t span(size_t index) { return int64_t(mov::trackTimeDuration(track(index))); }
    // Counted in units of the movie under edit. A source movie can have another time scale, so
    // convert before comparing the two.
    static int64_t offset(size_t index) { return int64_t(mov::trackOffset(*Globals::em, track(index))); }
    static size_t count() { return mov::trackCount(*Globals::em); }
    // A reference movie points to media in other files, a self-contained one carries its own. A
    // failed save is recorded but the path is still returned, so the checks after it run and may
    // fail as well.
    std::string saved(const char* name, bool reference) {
        const std::string target = dir.filePath(QString::fromLatin1(name)).toStdString();
        const mov::Status status = reference ? mov::saveReferenceMovie(*Globals::em, target)
                                             : mov::saveSelfContainedMovie(*Globals::em, target);
        EXPECT_TRUE(status) << status.message;
        return target;
    }
    // ffprobe's packets of one stream ("a:1"), without the stream's number.
    static std::string packets(const std::string& file, const char* stream, const char* options = "") {
        bool ok = false;
        // Prints time, duration, size and an MD5 of the data for each packet, so two equal outputs
        // mean the same media with the same timing. The options come before the file name because
        // they apply to opening it.
        const std::string out = movtest::runCommand(
            std::string("ffprobe -v error ") + options + " -select_streams " + stream +
                " -show_data_hash md5 -show_entries packet=pts,duration,size,data_hash -of compact=p=0 " +
                movtest::quoted(file),
            &ok);
        EXPECT_TRUE(ok) << out;
        return out;
    }
    static double probedDuration(const std::string& file) {
        const std::string out = movtest::runCommand(
            "ffprobe -v error -show_entries format=duration -of csv=p=0 " + movtest::quoted(file));
        // The format leaves only the bare number of seconds; std::stod throws if ffprobe prints
        // anything else.
        return std::stod(out);
    }
    static double discoveredDuration(const std::string& file) {
        bool ok = false;
        const std::string out = movtest::runCommand("gst-discoverer-1.0 " + movtest::quoted(file), &ok);
        std::smatch m;
        // Captures hours, minutes and seconds with their fraction, so 0:00:08.400 becomes 8.4.
        const std::regex duration(R"(Duration: (\d+):(\d+):(\d+\.\d+))");
        EXPECT_TRUE(ok && std::regex_search(out, m, duration)) << out;
        // Without a match the captures are empty and std::stod would throw. The -1 lets the test
        // go on to fail its own comparison.
        if (m.empty())
            return -1;
        return std::stod(m[1]) * 3600 + std::stod(m[2]) * 60 + std::stod(m[3]);
    }
};

TEST_F(TrackOperationsTest, ImportsTheSoundOfAnotherMovieByReference) {
    open("video_23976.mov");
    // The import must give the new track a reference duration without touching the one the video
    // already has.
    const double videoReference = Globals::emTracksOriginalDuration(1);
    const std::shared_ptr<mov::Movie> source = read("sound_only.mov");
    tracks::ImportIt(*source, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(mov::fourccText(mov::mediaType(track(2))), "soun");
    EXPECT_EQ(Globals::emTracksOriginalDuration(1), videoReference);
    // A newly imported track takes its span at that moment as its reference.
    EXPECT_EQ(Globals::emTracksOriginalDuration(2), double(span(2)));
    // The reference movie holds no media of its own: ffprobe follows it into both files.
    const std::string file = saved("imported.mov", true);
    EXPECT_FALSE(movtest::containsAtom(movtest::readWholeFile(file), "mdat"));
    // ffprobe opens files named by data references only with enable_drefs. The fixture itself is
    // probed without it below.
    const std::string sound = packets(file, "a:0", "-enable_drefs 1");
    // Two empty outputs would also be equal, so this makes sure that there are packets to compare.
    EXPECT_NE(sound.find("data_hash"), std::string::npos);
    EXPECT_EQ(sound, packets(Fixture("sound_only.mov").toStdString(), "a:0"));
    EXPECT_EQ(packets(file, "v:0", "-enable_drefs 1"),
              packets(Fixture("video_23976.mov").toStdString(), "v:0"));
}

TEST_F(TrackOperationsTest, AnImportedTrackKeepsItsOffsetInItsSource) {
    open("video_23976.mov");
    const std::shared_ptr<mov::Movie> source = read("sound_only.mov");
    // Two seconds in the units of the source. The check below divides by the time scale of the
    // movie under edit, since the import has to convert the offset.
    const int64_t twoSeconds = 2 * int64_t(mov::movieTimeScale(*source));
    ASSERT_TRUE(mov::setTrackOffset(*source, *mov::trackAt(*source, 1), twoSeconds));
    tracks::ImportIt(*source, 1);
    ASSERT_EQ(count(), 2u);
    EXPECT_DOUBLE_EQ(double(offset(2)) / mov::movieTimeScale(*Globals::em), 2.0);
}

TEST_F(TrackOperationsTest, ATrackThatEndsBeforeItsMovieIsImportedWithItsOwnLength) {
    open("video_23976.mov");
    const std::shared_ptr<mov::Movie> source = read("h264_aac_tc25.mov");
    mov::Track& sound = *mov::trackAt(*source, 2);
    const int64_t second = int64_t(mov::movieTimeScale(*source));
    const int64_t end = int64_t(mov::trackTimeDuration(sound));
    // Cuts the last second, so the sound is shorter than its movie. Importing the movie's length
    // instead of the track's would show up as one second too much.
    ASSERT_TRUE(mov::deleteTrackSegment(*source, sound, end - second, second));  // ends a second early
    tracks::ImportIt(*source, 2);
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().join("|").toStdString();
    ASSERT_EQ(count(), 2u);
    // Compares the two lengths in seconds without dividing, by multiplying each with the other
    // movie's time scale. For example, 1800 units at 600 equal 3000 units at 1000, as both
    // products are 1800000. The conversion must be exact.
    EXPECT_EQ(span(2) * int64_t(mov::movieTimeScale(*source)),
              (end - second) * int64_t(mov::movieTimeScale(*Globals::em)));
}

TEST_F(TrackOperationsTest, RefusesVideoTracksAndTheTwentySecondTrack) {
    open("h264_aac_tc25.mov");
    const std::shared_ptr<mov::Movie> video = read("video_23976.mov");
    tracks::ImportIt(*video, 1);
    EXPECT_EQ(messages.texts(),
              QStringList{"TrackImport failed.\n\nCurrently Korvel is not able to import a video "
                          "track.\nThis feature may be added in future versions."});
    EXPECT_EQ(count(), 3u);

    // A movie of 21 tracks refuses, even a sound track; one of 20 takes it and has 21.
    messages.shown.clear();
    // Assigned straight to Globals::em, then cut from 22 tracks to 21. The limit looks at the
    // count before the import, so 21 is refused and 20 is accepted.
    Globals::em = read("tracks22.mov");
    ASSERT_TRUE(mov::deleteTrack(*Globals::em, 22));
    const std::shared_ptr<mov::Movie> sound = read("sound_only.mov");
    tracks::ImportIt(*sound, 1);
    EXPECT_EQ(messages.texts(),
              QStringList{"TrackImport failed. The Movie already has 21 tracks.\n\nKorvel can't "
                          "handle movies with more than 21 tracks."});
    EXPECT_EQ(count(), 21u);
    ASSERT_TRUE(mov::deleteTrack(*Globals::em, 21));
    messages.shown.clear();
    tracks::ImportIt(*sound, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(count(), 21u);
}

TEST_F(TrackOperationsTest, RemovingATrackMovesTheLaterOneDownWithItsReferenceDuration) {
    open("h264_aac_tc25.mov");
    const double third = Globals::emTracksOriginalDuration(3);
    // Tracks count from 1, so 0 names none; the call must leave all three in place and show no
    // message.
    tracks::DeleteIt(0);
    EXPECT_EQ(count(), 3u);
    tracks::DeleteIt(2);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(count(), 2u);
    EXPECT_EQ(mov::fourccText(mov::mediaType(track(2))), "tmcd");
    // The timecode track was third and is now second. Its reference duration has to move with it,
    // or it would be measured against that of the removed sound.
    EXPECT_EQ(Globals::emTracksOriginalDuration(2), third);
}

TEST_F(TrackOperationsTest, HalfAndDoubleSpeedScaleEveryTrackAndItsOffsetKeepingWhatIsDisabled) {
    for (const double newfps : {12.5, 50.0}) {
        open("h264_aac_tc25.mov");
        const int64_t scale = mov::movieTimeScale(*Globals::em);
        ASSERT_TRUE(mov::setTrackOffset(*Globals::em, track(2), scale / 5));  // sound 0.2 s late
        mov::setTrackEnabled(track(3), false);
        // Read after the offset is set, so the sound's span includes it: 4000 + 200 units, which
        // become 8400 at half speed and 2100 at double speed.
        const std::vector<int64_t> before{span(1), span(2), span(3)};
        const std::vector<double> references{Globals::emTracksOriginalDuration(1),
                                             Globals::emTracksOriginalDuration(2),
                                             Globals::emTracksOriginalDuration(3)};
        ASSERT_TRUE(tracks::ChangeMovieDuration(100, newfps));
        EXPECT_TRUE(messages.shown.empty());
        const double f = 25 / newfps;
        for (size_t t = 1; t <= 3; ++t) {
            EXPECT_EQ(span(t), std::llround(double(before[t - 1]) * f)) << newfps << " track " << t;
            // The reference durations scale by the same factor as the spans, each rounded to a
            // whole unit.
            EXPECT_EQ(Globals::emTracksOriginalDuration(int32_t(t)), std::round(references[t - 1] * f));
        }
        EXPECT_EQ(offset(2), std::llround(double(scale / 5) * f));
        EXPECT_TRUE(mov::trackEnabled(track(1)));
        EXPECT_TRUE(mov::trackEnabled(track(2)));
        EXPECT_FALSE(mov::trackEnabled(track(3)));
        EXPECT_EQ(Globals::emMovieFPS, float(newfps));
        EXPECT_TRUE(Globals::Changes_Made());
        // Both readers play the saved movie at its new length.
        const std::string file = saved(newfps < 25 ? "half.mov" : "double.mov", false);
        // The late sound ends last, so its span is the length of the movie: 8.4 or 2.1 seconds.
        // The readers may differ from it by 0.05 seconds.
        const double length = double(span(2)) / double(scale);
        EXPECT_NEAR(probedDuration(file), length, 0.05) << newfps;
        EXPECT_NEAR(discoveredDuration(file), length, 0.05) << newfps;
        // Clears the windows of this round before the next one opens the same fixture again.
        fw::WindowList::DeleteAll();
    }
}

TEST_F(TrackOperationsTest, ASpeedThatCannotBeShownIsRefusedAndChangesNothing) {
    open("h264_aac_tc25.mov");
    const std::vector<int64_t> before{span(1), span(2), span(3)};
    const float fps = Globals::emMovieFPS;
    // Each of the three calls adds one message, and the list below expects them in this order. The
    // last speed would stretch the video's 4000 units by 2.5e7, far past the range.
    EXPECT_FALSE(tracks::ChangeMovieDuration(0, 25));
    EXPECT_FALSE(tracks::ChangeMovieDuration(100, 0));
    EXPECT_FALSE(tracks::ChangeMovieDuration(100, 1e-6));
    EXPECT_EQ(
        messages.texts(),
        (QStringList{"Error determinating Number Of Frames.",
                     "The playback speed can't be changed.\n\nThe new speed must be more than 0 fps.",
                     "The playback speed can't be changed.\n\nAt this speed track 1 would be shorter than "
                     "one time unit or longer than a movie can hold."}));
    EXPECT_EQ((std::vector<int64_t>{span(1), span(2), span(3)}), before);
    EXPECT_EQ(Globals::emMovieFPS, fps);
    // A refused change must not mark the movie as edited either.
    EXPECT_FALSE(Globals::Changes_Made());
}

}  // namespace
