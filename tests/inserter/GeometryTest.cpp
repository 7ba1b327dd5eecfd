// Box sizes, positions and their checks, the text track's boxes and the placing of the
// inserter's windows.

#include <gtest/gtest.h>

#include "inserter/BoxGeometry.h"
#include "inserter/PreviewGeometry.h"

namespace inserter {
namespace {

TEST(InserterBox, SizeByModeAndFontSize) {
    EXPECT_EQ(BoxSize(Mode::TC, 24, 0), (Size{174, 31}));
    EXPECT_EQ(BoxSize(Mode::FF354, 24, 0), (Size{126, 31}));
    EXPECT_EQ(BoxSize(Mode::FF16, 10, 0), (Size{52, 13}));
    EXPECT_EQ(BoxSize(Mode::FN, 24, 0), (Size{108, 31}));
    EXPECT_EQ(BoxSize(Mode::ST, 24, 95), (Size{115, 31}));
}

TEST(InserterPosition, KeptInsideThePictureUnlessOutsideIsAllowed) {
    struct Case {
        int32_t value, visible, box;
        bool outside;
        int32_t kept;
    } cases[] = {
        {600, 720, 200, false, 520},
        {-5, 720, 200, false, 0},
        {600, 720, 200, true, 600},
        {-5, 720, 200, true, -5},
        {300, 720, 200, false, 300},
        // A box larger than the picture gave a negative limit, which moved every track.
        {0, 150, 174, false, 0},
        {50, 150, 174, false, 0},
        {-40, 150, 174, false, 0},
        // A cropped movie limits by its visible picture.
        {600, 688, 174, false, 514},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckValidPos(c.value, c.visible, c.box, c.outside), c.kept) << c.value << " " << c.box;
}

TEST(InserterPosition, PresetsOfTheBox) {
    const Size picture{720, 576}, box{174, 31};
    const Point expected[] = {{0, 0},     {273, 0}, {546, 0},   {273, 57}, {273, 272},
                              {273, 460}, {0, 545}, {273, 545}, {546, 545}};
    for (int item = 0; item < 9; ++item)
        EXPECT_EQ(PresetPosition(item, picture, box), expected[item]) << item;
    // Wider than the picture: the preset alone gives a negative place, which the check keeps at 0.
    const Point right = PresetPosition(2, {150, 100}, box);
    EXPECT_LT(right.x, 0);
    EXPECT_EQ(CheckValidPos(right.x, 150, box.width, false), 0);
}

TEST(InserterTrackBoxes, OutsidePositionsWidenTheTrack) {
    const Size picture{720, 576}, box{174, 31};
    TrackBoxes b = TextTrackBoxes({-40, 10}, box, picture, nullptr);
    EXPECT_EQ(b.track, (Size{760, 576}));
    EXPECT_EQ(b.textLeft, 0);
    EXPECT_EQ(b.textTop, 10);
    b = TextTrackBoxes({100, 560}, box, picture, nullptr);
    EXPECT_EQ(b.track, (Size{720, 591}));
    b = TextTrackBoxes({0, -31}, box, picture, nullptr);
    EXPECT_EQ(b.track, (Size{720, 607}));
    EXPECT_EQ(b.textTop, 0);
    const Size mask{720, 576};
    b = TextTrackBoxes({26, 28}, box, picture, &mask);
    EXPECT_EQ(b.track, mask);
    EXPECT_EQ(b.textLeft, 26);
    EXPECT_EQ(b.textTop, 28);
}

// A box larger than the picture was cut to the picture while outside positions were off: the
// track grows to hold the whole box, as for a box placed outside.
TEST(InserterTrackBoxes, ABoxLargerThanThePictureShowsWhole) {
    const TrackBoxes b = TextTrackBoxes({0, 89}, {174, 31}, {160, 120}, nullptr);
    EXPECT_EQ(b.track, (Size{174, 120}));
    EXPECT_EQ(b.text, (Size{174, 31}));
    EXPECT_EQ(b.textLeft, 0);
    EXPECT_EQ(b.textTop, 89);
}

TEST(InserterPreview, PlayerFitsTheMoviesShape) {
    EXPECT_EQ(PreviewPlayerRect(328, 45, 640, 480), QRect(328, 125, 320, 256));
    EXPECT_EQ(PreviewPlayerRect(328, 45, 480, 640), QRect(368, 45, 240, 336));
    EXPECT_EQ(PreviewPlayerRect(328, 45, 160, 120), QRect(328, 125, 320, 256));
    EXPECT_EQ(PreviewPlayerRect(328, 45, 200, 150), QRect(328, 125, 320, 256));
    EXPECT_EQ(PreviewPlayerRect(328, 45, 0, 0), QRect(328, 45, 320, 336));
}

// A movie of no duration divided by zero.
TEST(InserterPreview, SliderStartsAtThePlayersShare) {
    EXPECT_EQ(PreviewSliderValue(37.9, 100), 37);
    EXPECT_EQ(PreviewSliderValue(0, 100), 0);
    EXPECT_EQ(PreviewSliderValue(5, 0), 0);
    EXPECT_EQ(PreviewSliderValue(5, -1), 0);
    EXPECT_EQ(PreviewSliderValue(200, 100), 100);
}

TEST(InserterPlacement, WindowsOnTheMainScreen) {
    EXPECT_EQ(ProgressPlace(1440, 900, 330), QPoint(555, 300));
    EXPECT_EQ(ProgressPlace(1440, 1000, 330), QPoint(555, 333));
    EXPECT_EQ(InserterPlace(1280, 778, 668, 660, 22, 22), QPoint(306, 92));
}

}  // namespace
}  // namespace inserter
