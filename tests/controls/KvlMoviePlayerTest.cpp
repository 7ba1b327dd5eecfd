// The program's player keeps its own volume and gives the player the clamped value.
#include <gtest/gtest.h>

#include "controls/KvlMoviePlayer.h"

namespace {

TEST(KvlMoviePlayer, ReadsZeroUntilAssignedWhateverThePlayerPlaysAt) {
    controls::KvlMoviePlayer player;
    EXPECT_EQ(player.Volume(), 0);
    // The qualified call reaches the base class's own volume, which Volume() of the derived class
    // hides: 256 before anything is assigned, against 0.
    EXPECT_EQ(player.fw::MoviePlayer::Volume(), 256);
}

TEST(KvlMoviePlayer, GivesThePlayerTheClampedValue) {
    // Volumes are held to 0 to 256, both ends included, so 271 becomes 256 and -5 becomes 0.
    const std::pair<int, int> cases[] = {{300, 256}, {-5, 0}, {256, 256}, {0, 0}, {255, 255}, {271, 256}};
    for (auto [assigned, kept] : cases) {
        controls::KvlMoviePlayer player;
        player.setVolume(assigned);
        EXPECT_EQ(player.Volume(), kept) << assigned;
        EXPECT_EQ(player.fw::MoviePlayer::Volume(), kept) << assigned;
        EXPECT_EQ(player.playback().volume(), kept) << assigned;
    }
}

TEST(KvlMoviePlayer, StepsOfSixteenFrom255StopAtFullVolume) {
    controls::KvlMoviePlayer player;
    player.setVolume(255);
    // 255 + 16 = 271 is kept as 256. The step down therefore starts at 256 and gives 240, not 239.
    player.setVolume(player.Volume() + 16);
    player.setVolume(player.Volume() + 16);
    EXPECT_EQ(player.Volume(), 256);
    player.setVolume(player.Volume() - 16);
    EXPECT_EQ(player.Volume(), 240);
}

}  // namespace
