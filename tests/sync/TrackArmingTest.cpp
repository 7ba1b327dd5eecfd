// The full-screen sync keys: Tab arms one track, key 4 cycles the unit, key 5 the step, and the
// step keys check for exactly one armed track.

#include "SyncFixture.h"
#include "sync/TrackArming.h"

namespace {

using tracksync::Notice;

// Checks the sync keys as functions on the global state: the armed flags of the open movie, the
// unit and the step. TabTarget answers with a track number, while SelectTrack arms the track it is
// given, clears the other flags and returns the notice to show. The unit and step keys write
// Globals::offsetunit and Globals::offsetstep and return a notice too, so their tests check both
// the answer and the state left behind.
class TrackArmingTest : public SyncFixture {
  protected:
    static std::vector<int32_t> armedTracks() {
        std::vector<int32_t> armed;
        for (int32_t i = 1; i <= int32_t(mov::trackCount(*Globals::em)); ++i)
            if (Globals::emTracksArmed(i))
                armed.push_back(i);
        return armed;
    }
};

TEST_F(TrackArmingTest, TabChoosesTheNextThePreviousOrTheLowestArmedTrack) {
    struct Case {
        const char* fixture;
        std::initializer_list<int32_t> armed;
        bool previous;
        int32_t target;
    };
    // With one track armed the choice wraps round: after 3 comes 1, and before 1 comes 3. With
    // several armed the direction no longer counts, {2, 3} gives 2 both ways, and with none armed
    // the answer is 1. A movie of one track comes back to that track.
    const Case cases[] = {
        {"h264_aac_tc25.mov", {3}, false, 1},    {"h264_aac_tc25.mov", {1}, true, 3},
        {"h264_aac_tc25.mov", {1}, false, 2},    {"h264_aac_tc25.mov", {2}, true, 1},
        {"h264_aac_tc25.mov", {}, true, 1},      {"h264_aac_tc25.mov", {2, 3}, true, 2},
        {"h264_aac_tc25.mov", {2, 3}, false, 2}, {"sound_only.mov", {1}, false, 1},
        {"sound_only.mov", {1}, true, 1},
    };
    for (const Case& c : cases) {
        open(c.fixture);
        arm(c.armed);
        EXPECT_EQ(tracksync::TabTarget(c.previous), c.target) << c.fixture << " " << c.previous;
    }
    // Without a track there is nothing to arm, either way.
    Globals::em->tracks.clear();
    EXPECT_EQ(tracksync::TabTarget(false), std::nullopt);
    EXPECT_EQ(tracksync::TabTarget(true), std::nullopt);
}

TEST_F(TrackArmingTest, SelectingArmsOneTrackAndNamesIt) {
    open("h264_aac_tc25.mov");
    arm({1, 3});
    // Tracks 1 and 3 were armed before, so the check that follows also proves that their flags
    // were cleared.
    EXPECT_EQ(tracksync::SelectTrack(2), (Notice{"Selected Track:", "Audio", 2}));
    EXPECT_EQ(armedTracks(), std::vector<int32_t>{2});
    EXPECT_EQ(tracksync::SelectTrack(3).value, "tmcd");
    EXPECT_EQ(tracksync::SelectTrack(1).value, "Video");
    EXPECT_EQ(armedTracks(), std::vector<int32_t>{1});
}

TEST_F(TrackArmingTest, StepKeysNeedExactlyOneArmedTrack) {
    open("h264_aac_tc25.mov");
    arm({2});
    // An empty answer means that exactly one track is armed; otherwise the message to show comes
    // back.
    EXPECT_FALSE(tracksync::OneArmedTrackProblem());

    arm({});
    const std::optional<fw::Message> none = tracksync::OneArmedTrackProblem();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->icon, fw::Message::Icon::Caution);
    EXPECT_EQ(none->buttons, QStringList{"Ok"});
    EXPECT_EQ(none->message, "No track enabled for editing.");
    EXPECT_EQ(none->explanation, "Press the TAB key to enable a track.\n\nHit RETURN to close this message.");

    arm({1, 3});
    // The count in the message comes from the flags, and asking must not change them: 1 and 3 are
    // still armed at the end.
    const std::optional<fw::Message> two = tracksync::OneArmedTrackProblem();
    ASSERT_TRUE(two);
    EXPECT_EQ(two->message, "2 tracks are enabled for editing.");
    EXPECT_EQ(two->explanation,
              "Only 1 Track can be edited in this mode.\n\nPress the TAB key to choose a track\nor\n"
              "Press Ctrl+G to show the Controls and work with multiple track selections.\n\n"
              "Hit RETURN to close this message.");
    EXPECT_EQ(armedTracks(), (std::vector<int32_t>{1, 3}));
}

TEST_F(TrackArmingTest, KeyFourCyclesTheUnitWithItsDefaultStep) {
    struct Case {
        int32_t unit;
        float step;
        int32_t nextUnit;
        float nextStep;
        const char* words;
    };
    // The old step plays no part: each unit brings its own, 1 frame, 40 msec or 20 units. After
    // unit 2 comes unit 0 again, and a unit outside the three, such as 7, also leads to 0.
    const Case cases[] = {{2, 80, 0, 1, "1 Frame"},
                          {0, 3, 1, 40, "40 msec"},
                          {1, 160, 2, 20, "20 TimeScale Units"},
                          {7, 1, 0, 1, "1 Frame"}};
    for (const Case& c : cases) {
        Globals::offsetunit = c.unit;
        Globals::offsetstep = c.step;
        EXPECT_EQ(tracksync::NextUnit(), (Notice{"Selected Stepwidth:", c.words, 2}));
        EXPECT_EQ(Globals::offsetunit, c.nextUnit);
        EXPECT_EQ(Globals::offsetstep, c.nextStep);
    }
}

TEST_F(TrackArmingTest, KeyFiveCyclesTheStepsOfTheUnit) {
    struct Case {
        int32_t unit;
        float step;
        float nextStep;
        const char* words;
    };
    // The last width wraps to the first, so 3 frames go to 0.5. A step the unit does not list,
    // such as 7 frames or 0 msec, starts at the first width as well.
    const Case cases[] = {{0, 3, 0.5f, "0.5 Frames"}, {0, 0.5f, 1, "1 Frame"},
                          {0, 1, 2, "2 Frames"},      {1, 160, 20, "20 msec"},
                          {1, 40, 80, "80 msec"},     {2, 80, 10, "10 TimeScale Units"},
                          {0, 7, 0.5f, "0.5 Frames"}, {1, 0, 20, "20 msec"}};
    for (const Case& c : cases) {
        Globals::offsetunit = c.unit;
        Globals::offsetstep = c.step;
        EXPECT_EQ(tracksync::NextStep(), (Notice{"Selected Stepwidth:", c.words, 2}))
            << c.unit << " " << c.step;
        EXPECT_EQ(Globals::offsetunit, c.unit);
        EXPECT_EQ(Globals::offsetstep, c.nextStep);
    }
    // Unit 3 has no list of widths, so there is no notice and the step of 5 stays.
    Globals::offsetunit = 3;
    Globals::offsetstep = 5;
    EXPECT_FALSE(tracksync::NextStep());
    EXPECT_EQ(Globals::offsetstep, 5);
}

}  // namespace
