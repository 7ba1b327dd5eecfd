// The volume keys: players first, then boosts of the sound tracks that Down takes back exactly.

#include <gtest/gtest.h>

#include "movie/VolumeRules.h"

namespace {

using movie::BoostRecord;
using movie::VolumeLevels;

// Restore stands for a call to RestoreTrackVolumes, not a volume key, so that one list can mix it
// with the two keys.
enum Key { Up, Down, Restore };

// The braces in the table below give player1, player2 and then the tracks, each as an id and its
// volume.
struct Sequence {
    const char* what;
    VolumeLevels start;
    std::vector<Key> keys;
    VolumeLevels end;
};

// The track ids are dropped here, so the end of a sequence is compared by volume and order alone.
std::vector<int> TrackVolumes(const VolumeLevels& levels) {
    std::vector<int> volumes;
    for (const auto& t : levels.tracks)
        volumes.push_back(t.volume);
    return volumes;
}

class VolumeSequenceTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(VolumeSequenceTest, EndsAt) {
    const Sequence& s = GetParam();
    VolumeLevels levels = s.start;
    // One record lives through the whole sequence: a Down or Restore can take back just what
    // earlier Ups left in it.
    BoostRecord boosts;
    for (Key key : s.keys) {
        if (key == Up)
            movie::VolumeUp(levels, boosts);
        else if (key == Down)
            movie::VolumeDown(levels, boosts);
        else
            movie::RestoreTrackVolumes(levels, boosts);
    }
    EXPECT_EQ(levels.player1, s.end.player1);
    EXPECT_EQ(levels.player2, s.end.player2);
    EXPECT_EQ(TrackVolumes(levels), TrackVolumes(s.end));
}

// The size of a boost depends on the volume it starts from: one Up takes 256 to 384 but 100 to
// 132. A Down with no boost left to take back lowers the players, from 256 to 240. Two Downs from
// 20 must end at 0, where two steps of 16 would give -12. A track at 32700 stays there; it is not
// raised to the 16-bit limit of 32767.
INSTANTIATE_TEST_SUITE_P(
    Keys, VolumeSequenceTest,
    ::testing::Values(
        Sequence{"up from 255 reaches full volume", {255, 255, {{1, 256}}}, {Up}, {256, 256, {{1, 256}}}},
        Sequence{"up at full volume boosts the tracks",
                 {256, 256, {{1, 256}, {2, 100}}},
                 {Up},
                 {256, 256, {{1, 384}, {2, 132}}}},
        Sequence{"down takes the boost back before the players",
                 {256, 256, {{1, 256}, {2, 100}}},
                 {Up, Down},
                 {256, 256, {{1, 256}, {2, 100}}}},
        Sequence{
            "then down lowers the players", {256, 256, {{1, 256}}}, {Up, Down, Down}, {240, 240, {{1, 256}}}},
        Sequence{"two boosts, two downs",
                 {256, 256, {{1, 256}, {2, 100}}},
                 {Up, Up, Down, Down},
                 {256, 256, {{1, 256}, {2, 100}}}},
        Sequence{"a track from below 256 is taken back too",
                 {256, 256, {{1, 200}}},
                 {Up, Up, Up, Down, Down, Down},
                 {256, 256, {{1, 200}}}},
        Sequence{"a track amplified in the file is not a boost",
                 {256, 256, {{1, 300}}},
                 {Down},
                 {240, 240, {{1, 300}}}},
        Sequence{"restore puts every track back as it was",
                 {256, 256, {{1, 256}, {2, 100}, {3, 40}}},
                 {Up, Up, Up, Restore},
                 {256, 256, {{1, 256}, {2, 100}, {3, 40}}}},
        Sequence{"after a restore down lowers the players",
                 {256, 256, {{1, 100}}},
                 {Up, Restore, Down},
                 {240, 240, {{1, 100}}}},
        Sequence{"restore without sound tracks changes nothing", {200, 200, {}}, {Restore}, {200, 200, {}}},
        Sequence{"players stop at 0", {20, 20, {}}, {Down, Down}, {0, 0, {}}},
        Sequence{"a track is never boosted past 16 bits",
                 {256, 256, {{1, 32700}}},
                 {Up},
                 {256, 256, {{1, 32700}}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// After the Up, track 7 stands at 132 and track 9 at 384. With track 7 gone, track 9 has index 0,
// so a record kept by position would take the wrong boost back: 384 less 32 is 352, not 256.
TEST(VolumeRules, BoostsFollowTheTrackNotItsPlace) {
    VolumeLevels levels{256, 256, {{7, 100}, {9, 256}}};
    BoostRecord boosts;
    movie::VolumeUp(levels, boosts);
    levels.tracks.erase(levels.tracks.begin());  // track 7 removed
    movie::RestoreTrackVolumes(levels, boosts);
    ASSERT_EQ(levels.tracks.size(), 1u);
    EXPECT_EQ(levels.tracks[0].volume, 256);
    // The record ends empty although one of its tracks no longer exists to be restored.
    EXPECT_TRUE(boosts.empty());
}

}  // namespace
