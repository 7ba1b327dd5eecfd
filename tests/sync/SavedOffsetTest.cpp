// Outside judge: the offset the engine gives the sound track is where ffprobe finds the sound
// of the self-contained movie written afterwards.

#include "Probe.h"
#include "SyncFixture.h"
#include "platform/mov/MovieFile.h"
#include "sync/DurationEngine.h"
#include "sync/OffsetEngine.h"

namespace {

// Moves the start or the end of the sound track through the engine, writes the edited movie to a
// file and lets ffprobe measure that file, so the engine's arithmetic and the writer are judged
// together.
class SavedOffsetTest : public SyncFixture {
  protected:
    std::string save() {
        const std::string target = dir.filePath(QStringLiteral("synced.mov")).toStdString();
        EXPECT_TRUE(mov::saveSelfContainedMovie(*Globals::em, target));
        return target;
    }
};

TEST_F(SavedOffsetTest, TheSoundStartsNFramesLate) {
    // Each pass opens the fixture afresh, since the shifts would otherwise add up; at 25 frames a
    // second, 5 frames are expected as 0.2 s.
    for (int frames : {1, 5, 13}) {
        open("h264_aac_tc25.mov");
        Globals::offsetunit = 0;
        arm({2});
        tracksync::ShiftArmedOffsets(frames);
        const std::string file = save();
        EXPECT_NEAR(ProbeEntry(file, "a:0", "start_time"), frames / 25.0, 1e-6) << frames;
        EXPECT_NEAR(ProbeEntry(file, "v:0", "start_time"), 0, 1e-6);
    }
}

TEST_F(SavedOffsetTest, ALongerSoundTrackMakesALongerMovieOnceSaved) {
    open("sound_only.mov");
    Globals::offsetunit = 1;
    arm({1});
    // Both saves write the same path, so the first length is read before the second save; 500 in
    // unit 1, milliseconds, is 0.5 s.
    const double before = ProbeEntry(save(), "", "duration");
    tracksync::MoveArmedEnds(500);
    EXPECT_NEAR(ProbeEntry(save(), "", "duration"), before + 0.5, 1e-3);
}

}  // namespace
