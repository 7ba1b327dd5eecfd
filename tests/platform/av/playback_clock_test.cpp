// The playback clock against a time source the test moves by hand.
#include <gtest/gtest.h>

#include "platform/av/PlaybackClock.h"

namespace {

struct Run {
    double start, rate, elapsed, expected;
};

class PlaybackClockTest : public testing::TestWithParam<Run> {};

TEST_P(PlaybackClockTest, MovesAtItsRateFromWhereItStarted) {
    double now = 100;
    av::PlaybackClock clock;
    clock.setSource([&] { return now; });
    clock.start(GetParam().start, GetParam().rate);
    now += GetParam().elapsed;
    EXPECT_DOUBLE_EQ(clock.position(), GetParam().expected);
    EXPECT_TRUE(clock.running());
}

INSTANTIATE_TEST_SUITE_P(Rates, PlaybackClockTest,
                         testing::Values(Run{0, 1, 2.5, 2.5}, Run{3, -1, 1, 2}, Run{1, 2, 0.5, 2},
                                         Run{1, 0.5, 1, 1.5}, Run{5, -2, 1, 3}));

TEST(PlaybackClock, HoldsStillAndKeepsItsPositionAcrossSources) {
    double audio = 0, system = 50;
    av::PlaybackClock clock;
    clock.setSource([&] { return system; });
    clock.start(1, 1);
    system += 1;
    // The sound takes over at 2 s; its own time starts from 0.
    clock.setSource([&] { return audio; });
    EXPECT_DOUBLE_EQ(clock.position(), 2);
    audio += 0.5;
    system += 10;  // no longer counts
    EXPECT_DOUBLE_EQ(clock.position(), 2.5);

    clock.hold(clock.position());
    audio += 3;
    EXPECT_DOUBLE_EQ(clock.position(), 2.5);
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.rate(), 0);
}

}  // namespace
