// Where the movie window and its players go in each size mode.

#include <gtest/gtest.h>

#include "movie/BoundsPrinter.h"
#include "movie/MovieLayout.h"

namespace {

using movie::Bounds;
using movie::FullScreenLayout;
using movie::LayoutFullScreen;
using movie::LayoutWindowed;
using movie::ScreenFree;

// The two screens lie side by side: the second begins at x 1280, where the main one ends, so its
// expected left edges include that offset.
const ScreenFree kMain{0, 0, 1280, 778, true};
const ScreenFree kSecond{1280, 0, 1024, 768, false};

struct Windowed {
    const char* what;
    int mode, width, height;
    ScreenFree screen;
    Bounds window;
    int console;
};

class WindowedLayoutTest : public ::testing::TestWithParam<Windowed> {};

// For "normal", the window is 480 + 16 = 496 high with the controller, its left is (1280 - 640) /
// 2 = 320 and its top 44 + (710 - 496) / 2 = 151. When the window is higher than the free height,
// as in "double", the top stays at 44 instead of moving up.
TEST_P(WindowedLayoutTest, SizeAndPlace) {
    const Windowed& c = GetParam();
    const auto layout = LayoutWindowed(c.mode, c.width, c.height, c.screen);
    // The layout is optional, so the test must stop here before the lines below dereference an
    // empty one.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->window, c.window);
    EXPECT_EQ(layout->consoleMode, c.console);
}

// The free height of the main screen is 778 - 68 = 710, the window's top 44 below the screen's.
INSTANTIATE_TEST_SUITE_P(
    Modes, WindowedLayoutTest,
    ::testing::Values(
        Windowed{"normal", 1, 640, 480, kMain, {320, 151, 640, 496}, 33},
        Windowed{"half", 0, 640, 480, kMain, {480, 271, 320, 256}, 33},
        Windowed{"double is taller than the free height", 2, 640, 480, kMain, {0, 44, 1280, 976}, 33},
        Windowed{"fill: height-bound", 3, 640, 480, kMain, {167, 44, 946, 726}, 22},
        Windowed{"fill: width-bound", 3, 1920, 800, kMain, {0, 44 + (710 - 549) / 2, 1280, 549}, 22},
        Windowed{"top right", 9, 640, 480, kMain, {640, 44, 640, 496}, 33},
        Windowed{"no picture: 300 wide, controller only", 1, 0, 0, kMain, {490, 44 + 347, 300, 16}, 33},
        Windowed{"no picture, half", 0, 0, 0, kMain, {565, 44 + 347, 150, 16}, 33},
        Windowed{"no picture, double", 2, 0, 0, kMain, {340, 44 + 347, 600, 16}, 33},
        Windowed{"no picture, fill", 3, 0, 0, kMain, {0, 44 + 347, 1280, 16}, 22},
        Windowed{"other screen: 38 kept free, top 22",
                 1,
                 640,
                 480,
                 kSecond,
                 {1280 + 192, 22 + (730 - 496) / 2, 640, 496},
                 33},
        Windowed{"other screen, top right", 9, 640, 480, kSecond, {1280 + 384, 22, 640, 496}, 33}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The values lie just outside the accepted modes: -1 and 4 beside the range 0 to 3, 8 and 10
// beside 9. For these the result is empty.
TEST(WindowedLayout, OtherModesChangeNothing) {
    for (int mode : {-1, 4, 5, 8, 10})
        EXPECT_FALSE(LayoutWindowed(mode, 640, 480, kMain)) << mode;
}

// For a result other than Placed the player field is left empty and isn't compared.
struct Full {
    const char* what;
    int mode, width, height, availableWidth, availableHeight;
    FullScreenLayout::Result result;
    Bounds player;
};

class FullScreenLayoutTest : public ::testing::TestWithParam<Full> {};

// Odd sizes round down: "half" turns 641 x 481 into 320 x 240, placed at (1280 - 320) / 2 = 480
// and (778 - 240) / 2 = 269. Height-bound fill gives 778 * 640 / 480 = 1037 wide, with its left at
// 243 / 2 = 121.
TEST_P(FullScreenLayoutTest, PlayerBounds) {
    const Full& c = GetParam();
    const FullScreenLayout layout =
        LayoutFullScreen(c.mode, c.width, c.height, c.availableWidth, c.availableHeight);
    // A picture exactly as large as the screen is TooLarge in mode 1, whereas fill may cover the
    // same 1280 x 778 and is Placed.
    EXPECT_EQ(layout.result, c.result);
    if (c.result == FullScreenLayout::Result::Placed) {
        EXPECT_EQ(layout.player, c.player);
    }
}

using R = FullScreenLayout::Result;
// The full-screen player has no controller: it is exactly as tall as the picture.
INSTANTIATE_TEST_SUITE_P(
    Modes, FullScreenLayoutTest,
    ::testing::Values(
        Full{"normal", 1, 640, 480, 1280, 778, R::Placed, {320, 149, 640, 480}},
        Full{"half", 0, 641, 481, 1280, 778, R::Placed, {480, 269, 320, 240}},
        Full{"double", 2, 500, 300, 1280, 778, R::Placed, {140, 89, 1000, 600}},
        Full{"double too tall", 2, 640, 480, 1280, 778, R::TooLarge, {}},
        Full{"normal as large as the screen", 1, 1280, 778, 1280, 778, R::TooLarge, {}},
        Full{"fill: height-bound", 3, 640, 480, 1280, 778, R::Placed, {121, 0, 1037, 778}},
        Full{"fill: width-bound", 3, 1920, 800, 1280, 778, R::Placed, {0, 122, 1280, 533}},
        Full{"fill: the screen's proportions", 3, 640, 389, 1280, 778, R::Placed, {0, 0, 1280, 778}},
        Full{"fill without a picture divides nothing", 3, 0, 0, 1280, 778, R::Placed, {640, 389, 0, 0}},
        Full{"unknown mode", 4, 640, 480, 1280, 778, R::UnknownMode, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
