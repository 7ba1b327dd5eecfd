#include "controls/FocusWalk.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(FocusWalk, FindsThePreviousOrNextTargetAndWrapsRound) {
    constexpr auto B = WalkDirection::Backward;
    constexpr auto F = WalkDirection::Forward;
    struct Case {
        std::vector<bool> targets;
        int own;
        WalkDirection direction;
        int expected;
    };
    const Case cases[] = {
        {{true, true, true}, 2, F, 0},          // right in the last moves to the first
        {{true, true, true}, 0, B, 2},          // left in the first moves to the last
        {{true, false, true, false}, 0, F, 2},  // non-targets are skipped
        {{true, false, true, false}, 2, B, 0},
        {{false, true, false}, 1, F, 1},  // the only target keeps the
                                          // focus
        {{false, true, false}, 1, B, 1},
        {{true, true, false}, -1, F, 1},  // not in the list: walks as
                                          // from index 0
        {{true, true, false}, -1, B, 1},
        {{false, false}, 0, F, -1},
        {{}, -1, B, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FocusWalkTarget(c.targets, c.own, c.direction), c.expected)
            << "own " << c.own << (c.direction == F ? " forward" : " backward");
    }
}
