// Outside judge: the offset the engine gives the sound track is where ffprobe finds the sound
// of the self-contained movie written afterwards.

#include "SyncFixture.h"
#include "platform/mov/FileTools.h"
#include "platform/mov/MovieFile.h"
#include "sync/DurationEngine.h"
#include "sync/OffsetEngine.h"

namespace {

class SavedOffsetTest : public SyncFixture {
  protected:
    std::string save() {
        const std::string target = dir.filePath(QStringLiteral("synced.mov")).toStdString();
        EXPECT_TRUE(mov::saveSelfContainedMovie(*Globals::em, target));
        return target;
    }
    // One entry of ffprobe's answer: of the stream given ("a:0") or, without one, of the file.
    static double probe(const std::string& file, const char* stream, const char* entry) {
        const std::string what = *stream ? "-select_streams " + std::string(stream) + " -show_entries stream="
                                         : std::string("-show_entries format=");
        bool ok = false;
        const std::string out = movtest::runCommand(
            "ffprobe -v error " + what + entry + " -of csv=p=0 " + movtest::quoted(file), &ok);
        EXPECT_TRUE(ok) << out;
        return std::stod(out);
    }
};

TEST_F(SavedOffsetTest, TheSoundStartsNFramesLate) {
    for (int frames : {1, 5, 13}) {
        open("h264_aac_tc25.mov");
        Globals::offsetunit = 0;
        arm({2});
        tracksync::ShiftArmedOffsets(float(frames));
        const std::string file = save();
        EXPECT_NEAR(probe(file, "a:0", "start_time"), frames / 25.0, 1e-6) << frames;
        EXPECT_NEAR(probe(file, "v:0", "start_time"), 0, 1e-6);
    }
}

TEST_F(SavedOffsetTest, ALongerSoundTrackMakesALongerMovieOnceSaved) {
    open("sound_only.mov");
    Globals::offsetunit = 1;
    arm({1});
    const double before = probe(save(), "", "duration");
    tracksync::MoveArmedEnds(500);
    EXPECT_NEAR(probe(save(), "", "duration"), before + 0.5, 1e-3);
}

}  // namespace
