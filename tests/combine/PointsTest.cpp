// The IN and OUT points held inside the movie, the transport's targets and the player's place.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "combine/Points.h"

namespace combine {
namespace {

// The clock text is hours, minutes and seconds with two decimals: 3661.25 s is one hour, one
// minute and 1.25 s, hence 1:01:01.25.
TEST(Points, TextShowsBothPointsAsClockTexts) {
    EXPECT_EQ(PointsText({0, 90.5}), QStringLiteral("IN: 0:00:00.00   OUT: 0:01:30.50"));
    EXPECT_EQ(PointsText({3661.25, 7200}), QStringLiteral("IN: 1:01:01.25   OUT: 2:00:00.00"));
}

// The newly set point wins and pulls the other one along: IN at 4 with OUT at 3 gives {4, 4}. The
// position is held to 0..10 as well, so OUT at -0.1 becomes 0 and takes IN from 4 down to 0. NaN
// compares equal to nothing, so the last case also proves that it never ends up in a point.
TEST(Points, SetInAndSetOutKeepInNotAfterOutAndInsideTheMovie) {
    const double duration = 10;
    const struct {
        bool setIn;
        InOut before;
        double position;
        InOut after;
    } cases[] = {
        {true, {0, 10}, 4, {4, 10}},   {true, {0, 3}, 4, {4, 4}},    {false, {2, 10}, 6, {2, 6}},
        {false, {5, 10}, 3, {3, 3}},   {true, {0, 10}, -6, {0, 10}}, {false, {0, 10}, 16, {0, 10}},
        {true, {0, 10}, 12, {10, 10}}, {false, {4, 10}, -0.1, {0, 0}},
        {true, {0, 10}, std::numeric_limits<double>::quiet_NaN(), {0, 10}},
    };
    for (const auto& c : cases) {
        const InOut got = c.setIn ? SetIn(c.before, c.position, duration) : SetOut(c.before, c.position, duration);
        EXPECT_EQ(got.in, c.after.in) << c.setIn << " " << c.position;
        EXPECT_EQ(got.out, c.after.out) << c.setIn << " " << c.position;
    }
}

// When the points are crossed, IN is kept and OUT is raised to it, so {5, 2} ends at 5. A movie of
// zero or negative length leaves 0 as the only valid place.
TEST(Points, PassedPointsAreBroughtInsideTheMovie) {
    EXPECT_EQ(ClampToMovie(InOut{-1, 20}, 8).in, 0);
    EXPECT_EQ(ClampToMovie(InOut{-1, 20}, 8).out, 8);
    EXPECT_EQ(ClampToMovie(InOut{5, 2}, 8).out, 5);
    EXPECT_EQ(ClampToMovie(InOut{1, 2}, 0).out, 0);
    EXPECT_EQ(ClampToMovie(InOut{1, 2}, -3).in, 0);
}

// Command with Shift decides first, even when Option is down too. After that Option gives Jump
// with or without Command, Command alone gives Play, and Shift alone changes nothing.
TEST(Points, ModifierKeysMakeTheShuttleMode) {
    const struct {
        bool command, option, shift;
        ShuttleMode mode;
    } cases[] = {
        {false, false, false, ShuttleMode::Frame}, {false, false, true, ShuttleMode::Frame},
        {true, false, false, ShuttleMode::Play},   {false, true, false, ShuttleMode::Jump},
        {true, true, false, ShuttleMode::Jump},    {false, true, true, ShuttleMode::Jump},
        {true, false, true, ShuttleMode::Skip},    {true, true, true, ShuttleMode::Skip},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModeForKeys(c.command, c.option, c.shift), c.mode) << c.command << c.option << c.shift;
}

// A skip moves 6 s and is then held at the ends: 3 + 6 is 9, while 7 + 6 stops at 10 and 2 - 6 at
// 0. Reverse starts 0.1 s earlier, so 0.05 is held at 0.
TEST(Points, TransportTargetsStayInsideTheMovie) {
    EXPECT_EQ(SkipTarget(2, false, 10), 0);
    EXPECT_EQ(SkipTarget(7, true, 10), 10);
    EXPECT_EQ(SkipTarget(3, true, 10), 9);
    EXPECT_EQ(SkipTarget(8, false, 10), 2);
    EXPECT_EQ(JumpTarget(true, 10), 10);
    EXPECT_EQ(JumpTarget(false, 10), 0);
    EXPECT_EQ(ReverseStart(0.05, 10), 0);
    EXPECT_DOUBLE_EQ(ReverseStart(5, 10), 4.9);
    EXPECT_EQ(SkipTarget(0, true, 0), 0);
}

// The picture is scaled, up or down, into 480 x 360 and centred, with 16 more pixels below it for
// the controller. For 1920 x 1080 the width limits: 270 high, 286 with the controller, and the top
// at 14 + (360 - 270) / 2 = 59. For 720 x 576 the height limits: 450 wide, and the left edge at 20
// + 30 / 2 = 35.
TEST(Points, PlayerFillsTheAreaInOneDirection) {
    const struct {
        int32_t w, h;
        QRect bounds;
    } cases[] = {
        {640, 480, {20, 14, 480, 376}},  {320, 240, {20, 14, 480, 376}}, {200, 150, {20, 14, 480, 376}},
        {1920, 1080, {20, 59, 480, 286}}, {1280, 720, {20, 59, 480, 286}}, {720, 480, {20, 34, 480, 336}},
        {720, 576, {35, 14, 450, 376}},  {480, 480, {80, 14, 360, 376}},
        // Without a picture only the controller shows.
        {0, 0, {20, 14, 480, 16}},       {0, 240, {20, 14, 480, 16}},    {320, 0, {20, 14, 480, 16}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayerBounds(c.w, c.h), c.bounds) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace combine
