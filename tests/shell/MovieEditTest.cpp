// The change snapshot, adding a track by reference, the state after a track change, crops and
// the track description.

#include <QPointer>

#include "AppFixture.h"
#include "state/CodecString.h"
#include "state/CropMasks.h"
#include "state/MovieOpening.h"
#include "state/MovieTracks.h"
#include "shell/Windows.h"
#include "platform/fw/Fonts.h"
#include "platform/kits/MBS.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace {

// Tests here start with the application open and no movie of their own. open() makes a fixture the
// open movie, Globals::em, through the application, while read() returns a separate movie and
// leaves Globals::em as it is, so it serves as a source for tracks or as a copy to alter.
class MovieEditTest : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        openApp();
    }
    void open(const char* fixture) {
        app->OpenTheFile(fw::FolderItem::FromNativePath(Fixture(fixture)));
        ASSERT_TRUE(Globals::em);
        // What opening itself may have shown is dropped, so the message lists compared later hold
        // only what the step under test put up.
        messages.shown.clear();
    }
    // The index counts from 1 and must exist, since the result of trackAt is dereferenced
    // unchecked. The reference leads into the open movie, so a write through it edits that movie.
    mov::Track& track(size_t index) { return *mov::trackAt(*Globals::em, index); }
    static std::shared_ptr<mov::Movie> read(const char* fixture) {
        return Globals::OpenEditableMovie(fw::FolderItem::FromNativePath(Fixture(fixture)));
    }
};

TEST_F(MovieEditTest, SnapshotSeesOffsetChangesButNotAShiftUndone) {
    open("h264_aac_tc25.mov");
    EXPECT_FALSE(Globals::Changes_Made());
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, track(2), 1));
    EXPECT_TRUE(Globals::Changes_Made());
    // Going back to 0 restores the values the snapshot holds. Changes_Made compares states here,
    // and setTrackOffset called directly raises no edit flag, so the answer turns false again.
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, track(2), 0));
    EXPECT_FALSE(Globals::Changes_Made());
    ASSERT_TRUE(mov::setTrackOffset(*Globals::em, track(2), 600));
    // Taking a new snapshot makes the offset of 600 the baseline, so the same movie now counts as
    // unchanged.
    Globals::Changes_SaveOriginalValues();  // as after a save as a reference movie
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(MovieEditTest, EditsTheSnapshotCannotSeeAreCaughtByTheEditFlag) {
    open("h264_aac_tc25.mov");
    std::optional<kits::QTTrackMBS> video = kits::GetTrackIndexMBS(*Globals::em, 1);
    ASSERT_TRUE(video);
    const auto mask = Globals::CreateTrackMask(160, 120, 10, 10, 150, 110);
    ASSERT_EQ(video->SetTrackClipMask(Globals::MaskBitmap(*mask)), 0);  // a crop, as the crop window makes
    // The cropped state becomes the baseline, so the change found further down can come from
    // UnCrop alone and not from setting the mask.
    Globals::Changes_SaveOriginalValues();
    EXPECT_FALSE(Globals::Changes_Made());
    EXPECT_TRUE(Globals::UnCrop(false));  // the base size and every duration stay the same
    EXPECT_FALSE(video->TrackClipMask());
    // Comparing sizes and durations with the snapshot would find nothing, so this result rests on
    // the edit flag that UnCrop raises.
    EXPECT_TRUE(Globals::Changes_Made());
}

TEST_F(MovieEditTest, UncropRefusesAMovieThatIsNotCropped) {
    open("h264_aac_tc25.mov");
    EXPECT_FALSE(Globals::UnCrop(true));
    EXPECT_EQ(messages.texts(), QStringList{"This movie is not cropped."});
}

TEST_F(MovieEditTest, AddingATrackByReferenceKeepsTheSourcesMediaInItsFile) {
    open("video_23976.mov");
    const std::shared_ptr<mov::Movie> source = read("sound_only.mov");
    const kits::QTTrack sound = kits::GetMovieIndTrack(source.get(), 1);
    // The length passed is the whole duration of the source movie, and the final 0 puts the
    // segment at the start of the new track. The failure test below passes 5000 there instead.
    ASSERT_TRUE(Globals::AddTrack(sound, Globals::em.get(), 0, int64_t(mov::movieTimeDuration(*source)), 0));
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(mov::trackCount(*Globals::em), 2u);
    // The fixture has one track, so the added one comes second.
    const mov::Track& added = track(2);
    EXPECT_EQ(mov::fourccText(mov::mediaType(added)), "soun");
    ASSERT_FALSE(added.media.dataReferences.empty());
    // The data reference must lead to the source file, which shows that the media was not copied.
    // Both paths are made canonical so that two spellings of one path compare equal.
    EXPECT_EQ(std::filesystem::weakly_canonical(added.media.dataReferences[0].resolvedPath),
              std::filesystem::weakly_canonical(Fixture("sound_only.mov").toStdString()));
    EXPECT_TRUE(Globals::Changes_Made());

    // The per-track state is rebuilt by this call, not by AddTrack, so the original duration of
    // track 2 is read after it.
    Globals::InfoupdateAFTER("add", 2);
    EXPECT_GT(Globals::emTracksOriginalDuration(2), 0);
    EXPECT_EQ(fw::Instance<Mov>().Player1().width(), mov::baseMovieSize(*Globals::em).width);  // normal size
}

TEST_F(MovieEditTest, AddTrackFailuresNameTheStepAndLeaveTheMovieAsItWas) {
    open("video_23976.mov");
    // A default QTTrack has no media, so AddTrack stops at its first step and names that step in
    // the message.
    EXPECT_FALSE(Globals::AddTrack(kits::QTTrack{}, Globals::em.get(), 0, 100, 0));
    EXPECT_EQ(messages.texts(), QStringList{"Error while creating the track.\n\nGetTrackMedia failed."});
    messages.shown.clear();
    // A segment that does not start inside the new track fails to insert.
    const std::shared_ptr<mov::Movie> source = read("sound_only.mov");
    const kits::QTTrack sound = kits::GetMovieIndTrack(source.get(), 1);
    EXPECT_FALSE(Globals::AddTrack(sound, Globals::em.get(), 0, 600, 5000));
    ASSERT_EQ(messages.shown.size(), 1u);
    // The prefix ends with the minus sign, so the test demands a negative error code without
    // fixing its value.
    EXPECT_TRUE(messages.shown[0].message.startsWith(
        "Error while creating the track.\n\nInsertTrackSegment failed.\nError code: -"));
    EXPECT_EQ(mov::trackCount(*Globals::em), 1u);  // the empty track was taken out again
    EXPECT_FALSE(Globals::Changes_Made());
}

TEST_F(MovieEditTest, InfoupdateAfterWithAnUnknownActionStillRebuilds) {
    open("h264_aac_tc25.mov");
    // The armed state serves as a marker: the rebuild resets it, so finding it false afterwards
    // proves that the rebuild ran in spite of the error message.
    Globals::emTracksArmed(2, true);
    // A QPointer becomes null when its object is deleted, so the check below can accept a console
    // that is closed as well as one that is already gone.
    const QPointer<Con> console(&fw::Instance<Con>());
    Globals::InfoupdateAFTER("insert", 1);
    EXPECT_EQ(messages.texts(), QStringList{"Error No.99: Change Programmer. - Globals,InfoupdateAFTER"});
    EXPECT_FALSE(Globals::emTracksArmed(2));
    // The old console is closed; the normal size lays out a new one.
    EXPECT_TRUE(!console || console->IsClosed());
    EXPECT_NE(&fw::Instance<Con>(), console.data());
}

// One fixture file and the descriptions expected for it. The list needs an entry for each track,
// with an empty text where a track has no description, because the test compares its size with the
// track count.
struct Codec {
    const char* fixture;
    std::vector<const char*> texts;  // one per track
};

class CodecStringTest : public MovieEditTest, public ::testing::WithParamInterface<Codec> {};

TEST_P(CodecStringTest, DescribesEveryTrackOfTheFixture) {
    const std::shared_ptr<mov::Movie> movie = read(GetParam().fixture);
    ASSERT_TRUE(movie);
    ASSERT_EQ(mov::trackCount(*movie), GetParam().texts.size());
    for (size_t i = 0; i < GetParam().texts.size(); ++i)
        EXPECT_EQ(Globals::GetCodecString(*movie, int32_t(i + 1)), QString::fromUtf8(GetParam().texts[i]))
            << "track " << i + 1;
    // A track number that does not exist gives "n/a", which differs from the empty text of an
    // existing track without a description.
    EXPECT_EQ(Globals::GetCodecString(*movie, 99), "n/a");
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CodecStringTest,
    ::testing::Values(
        Codec{"h264_aac_tc25.mov", {"avc1, 160 x 120, 24 Bit", "mp4a, Mono, 48000 Hz, 16 Bit", ""}},
        Codec{"mjpeg_pcm_2997df.mov", {"jpeg, 160 x 120, 24 Bit", "twos, Mono, 48000 Hz, 16 Bit", ""}},
        Codec{"video_23976.mov", {"avc1, 160 x 120, 24 Bit"}},
        Codec{"sound_only.mov", {"sowt, Mono, 48000 Hz, 16 Bit"}},
        // Its sound description says 2 channels; the AAC configuration, which decoders follow, says 1.
        Codec{"iso.mp4", {"avc1, 160 x 120, 24 Bit", "mp4a, Mono, 48000 Hz, 16 Bit"}}));

TEST_F(MovieEditTest, OnlyTheTextTrackThatAChapterReferenceNamesIsAChapterTrack) {
    std::shared_ptr<mov::Movie> movie = read("h264_aac_tc25.mov");
    // Two text tracks made from the sound track, and a chapter reference to the first.
    for (uint32_t id : {20u, 21u}) {
        // The copy needs its own id, because the chapter reference names tracks by id and not by
        // position.
        mov::Track text = *mov::trackAt(*movie, 2);
        text.header.trackId = id;
        text.media.handler.subtype = mov::fourcc("text");
        movie->tracks.push_back(text);
    }
    // The fixture has three tracks, so ids 20 and 21 stand at positions 4 and 5. The reference
    // names id 20, so GetCodecString calls track 4 a chapter track and track 5 plain text.
    mov::trackAt(*movie, 1)->references.push_back({mov::fourcc("chap"), {20}});
    EXPECT_EQ(Globals::GetCodecString(*movie, 4), "Chapter Track");
    EXPECT_EQ(Globals::GetCodecString(*movie, 5), "Text Track");
}

TEST_F(MovieEditTest, UncropRefusesACroppedMovieWithATextTrackAndKeepsTheMasks) {
    open("h264_aac_tc25.mov");
    std::optional<kits::QTTrackMBS> video = kits::GetTrackIndexMBS(*Globals::em, 1);
    ASSERT_EQ(video->SetTrackClipMask(Globals::MaskBitmap(*Globals::CreateTrackMask(160, 120, 0, 0, 80, 60))),
              0);
    // Changing the handler subtype in memory is enough to make the third track count as text. The
    // crop is set first, since an uncropped movie would be refused with another message.
    track(3).media.handler.subtype = mov::fourcc("text");
    EXPECT_FALSE(Globals::UnCrop(true));
    EXPECT_EQ(messages.texts(),
              QStringList{
                  "A movie with a Text Track can not be uncropped.\n\nRemove the Text Track and try again."});
    // The refusal comes before any mask is taken off, so the crop is still there.
    EXPECT_TRUE(video->TrackClipMask());
}

struct Layers {
    std::vector<int16_t> before, after;
};

TEST(RemoveNegativeLayerNumbersTest, RaisesAllLayersKeepingTheirOrderOnlyWhenOneIsNegative) {
    // In the first case the lowest layer is -2, so 2 is added throughout: -2, 0, 3 become 0, 2, 5.
    // The second has no negative layer and stays as it is, though its numbers have a gap. The
    // third is a movie without tracks.
    const std::vector<Layers> cases{{{-2, 0, 3}, {0, 2, 5}}, {{0, 1, 4}, {0, 1, 4}}, {{}, {}}};
    for (const Layers& c : cases) {
        mov::Movie movie;
        for (size_t i = 0; i < c.before.size(); ++i) {
            mov::Track t;
            t.header.trackId = uint32_t(i + 1);
            t.header.layer = c.before[i];
            movie.tracks.push_back(t);
        }
        // True is also the answer when there was nothing to raise, as in the second and third
        // cases.
        EXPECT_TRUE(Globals::RemoveNegativeLayerNumbers(movie));
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(movie.tracks[i].header.layer, c.after[i]);
    }
    EXPECT_FALSE(Globals::RemoveMovieAperture(nullptr));
}

TEST_F(MovieEditTest, DeletingATrackMovesTheLaterDurationsDown) {
    open("h264_aac_tc25.mov");
    // Read before the deletion, because the third track becomes the second and its duration has to
    // move with it.
    const double third = Globals::emTracksOriginalDuration(3);
    ASSERT_TRUE(Globals::DeleteTrack(*Globals::em, 2));
    // The number passed is the one the deleted track had, and the call follows the deletion.
    Globals::InfoupdateAFTER("DELETE", 2);
    EXPECT_EQ(Globals::emTracksOriginalDuration(2), third);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Globals::Changes_Made());
}

TEST_F(MovieEditTest, DocumentFromTheDesktopOpensWhileNoMovieIsShown) {
    app->OpenDocument(fw::FolderItem::FromNativePath(Fixture("video_23976.mov")));
    ASSERT_TRUE(Globals::em);
    EXPECT_EQ(Globals::emMovieName, "video_23976.mov");
}

TEST(FontNumberTest, FindsAnInstalledFontIgnoringCase) {
    // Taking the name from the font list keeps the test independent of which fonts the machine
    // has.
    const QString name = fw::Font(0);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(Globals::FontNumber(name.toUpper()), Globals::FontNumber(name));
    EXPECT_GE(Globals::FontNumber(name), 0);
    EXPECT_EQ(Globals::FontNumber("No Such Font Anywhere"), -1);
}

}  // namespace
