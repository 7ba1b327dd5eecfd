/*
 * Checks that a volume starts at 0 and that each assigned value is limited to 0..256 before it is
 * kept and returned.
 */
#include "controls/ClampedVolume.h"

#include <gtest/gtest.h>

using controls::ClampedVolume;

TEST(ClampedVolume, KeepsTheLastValueLimitedToTheScale) {
    EXPECT_EQ(ClampedVolume().Volume(), 0);
    const std::pair<int, int> cases[] = {{300, 256}, {-5, 0}, {256, 256}, {0, 0}, {255, 255}, {271, 256}};
    for (auto [assigned, kept] : cases) {
        ClampedVolume volume;
        EXPECT_EQ(volume.setVolume(assigned), kept);
        EXPECT_EQ(volume.Volume(), kept) << assigned;
    }
}

// 255 + 16 is 271 and is held at 256; further steps start from the held value and stay there.
TEST(ClampedVolume, SteppingUpFrom255StopsAtFullVolume) {
    ClampedVolume volume;
    volume.setVolume(255);
    for (int i = 0; i < 3; ++i)
        volume.setVolume(volume.Volume() + 16);
    EXPECT_EQ(volume.Volume(), 256);
}
