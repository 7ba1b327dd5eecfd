// The offset engine on real movies: relative shifts of the armed tracks in every unit, typed
// offsets, the earliest track back at 0, the refusals, and the movie marked changed.

#include <cmath>
#include <limits>

#include "SyncFixture.h"
#include "state/ChangeSnapshot.h"
#include "sync/OffsetEngine.h"

namespace {

using tracksync::SetTrackOffsetTo;
using tracksync::ShiftArmedOffsets;

// Moves the starts of tracks in real movies and compares the offsets, in movie units, with numbers
// worked out by hand. ShiftArmedOffsets adds an amount in the current unit to the armed tracks and
// then moves all tracks together so that the earliest starts at 0. SetTrackOffsetTo places a
// single track, armed or not, and leaves a gap at the start as it is. Tests choose the unit and
// arm the tracks before each call, since both are shared state that the engine reads.
class OffsetEngineTest : public SyncFixture {};

struct UnitCase {
    int32_t unit;
    double amount;
    double unitsPerSecond;  // of the unit: frames at 25, milliseconds, or 0 for time-scale units
};

TEST_F(OffsetEngineTest, ShiftsTheArmedSoundTrackInEveryUnit) {
    const UnitCase cases[] = {{0, 3, 25},      {0, 0.5f, 25}, {1, 40, 1000},
                              {1, 1000, 1000}, {2, 20, 0},    {2, 7, 0}};
    for (const UnitCase& c : cases) {
        open("h264_aac_tc25.mov");
        // The frame cases below are worked out for this rate.
        ASSERT_EQ(Globals::emMovieFPS, 25);
        Globals::offsetunit = c.unit;
        arm({2});
        ShiftArmedOffsets(c.amount);
        // Frames and milliseconds go through the time scale and are rounded: 3 frames at a scale
        // of 600 give 3 * 600 / 25 = 72. An amount already in movie units is taken as it is.
        const int64_t expected = c.unitsPerSecond
                                     ? std::llround(c.amount * double(scale()) / c.unitsPerSecond)
                                     : int64_t(c.amount);
        EXPECT_EQ(offsets(), (std::vector<int64_t>{0, expected, 0})) << c.unit << " " << c.amount;
        EXPECT_TRUE(Globals::Changes_Edited);
        // Back again: every track at 0, the movie as long as before.
        ShiftArmedOffsets(-c.amount);
        EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 0, 0}));
    }
}

TEST_F(OffsetEngineTest, EarlierThanTheStartMovesTheOthersLaterAndTheMovieFollows) {
    open("h264_aac_tc25.mov");
    Globals::offsetunit = 0;
    const int64_t frame = scale() / 25;
    const uint64_t duration = mov::movieTimeDuration(*Globals::em);
    const int64_t videoEnd = end(1);
    arm({1});
    ShiftArmedOffsets(-4);
    // The video would start at -4 frames. All tracks move 4 frames later instead, which puts it
    // back at 0 and the other two at 4.
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 4 * frame, 4 * frame}));
    EXPECT_EQ(end(1), videoEnd);
    // The movie reaches to the latest end, which is now that of the sound.
    EXPECT_EQ(mov::movieTimeDuration(*Globals::em), std::max<uint64_t>(duration, end(2)));
    EXPECT_GT(end(2), videoEnd);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OffsetEngineTest, SeveralArmedTracksAsTheWorkedExamples) {
    struct Case {
        std::vector<int64_t> offsets;
        std::initializer_list<int32_t> armed;
        double units;
        std::vector<int64_t> result;
    };
    // In the first case 10, 0, 5 becomes 7, -3, 5, and adding 3 gives 10, 0, 8. In the third, 4,
    // 6, 6 loses the gap of 4 and gives 0, 2, 2. With all tracks armed the amount cancels out and
    // just the distances stay, so 0 and -20 have the same result.
    const Case cases[] = {
        {{10, 0, 5}, {1, 2}, -3, {10, 0, 8}},   {{0, 0, 0}, {1}, -3, {0, 3, 3}},
        {{0, 6, 6}, {1}, 4, {0, 2, 2}},         {{5, 8, 9}, {1, 2, 3}, 0, {0, 3, 4}},
        {{5, 8, 9}, {1, 2, 3}, -20, {0, 3, 4}}, {{0, 0, 30}, {2, 3}, 12, {0, 12, 42}},
    };
    for (const Case& c : cases) {
        open("h264_aac_tc25.mov");
        Globals::offsetunit = 2;
        setOffsets(c.offsets);
        arm(c.armed);
        ShiftArmedOffsets(c.units);
        const std::vector<int64_t> o = offsets();
        EXPECT_EQ(o, c.result);
        EXPECT_EQ(*std::min_element(o.begin(), o.end()), 0);
    }
}

TEST_F(OffsetEngineTest, TypedOffsetsSetOneTrackAndKeepTheGapUntilTheNextShift) {
    open("h264_aac_tc25.mov");
    Globals::offsetunit = 1;
    // Arms a track for the shift at the end; the typed offsets do not need it.
    arm({3});
    SetTrackOffsetTo(1000, 1);
    SetTrackOffsetTo(1500, 2);
    SetTrackOffsetTo(1000, 3);
    EXPECT_EQ(offsets(), (std::vector<int64_t>{scale(), scale() * 3 / 2, scale()}));
    EXPECT_TRUE(Globals::Changes_Edited);
    // A shift by nothing still closes the gap: the earliest tracks start at one second, so each
    // track moves one second earlier.
    ShiftArmedOffsets(0);
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, scale() / 2, 0}));
    // Every unit counts, also past the whole numbers single precision holds.
    Globals::offsetunit = 2;
    // 16777217 is 2 to the power of 24 plus 1; as a float it would turn into 16777216.
    SetTrackOffsetTo(16777217, 2);
    EXPECT_EQ(start(2), 16777217);
}

TEST_F(OffsetEngineTest, TypedValuesThatCannotBeOffsetsChangeNothing) {
    open("h264_aac_tc25.mov");
    Globals::offsetunit = 2;
    const double inf = std::numeric_limits<double>::infinity();
    // A negative value, two beyond 32 bits, infinity and no number at all, then the track numbers
    // just outside 1 to 3.
    for (const auto& [value, track] : {std::pair<double, int32_t>{-1, 2}, {3e9, 2}, {1e39, 2}, {inf, 2},
                                       {std::nan(""), 2}, {10, 0}, {10, 4}})
        SetTrackOffsetTo(value, track);
    SetTrackOffsetTo(0, 2);  // already there
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 0, 0}));
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(OffsetEngineTest, WithoutAnArmedTrackTheUserIsToldAndNothingMoves) {
    open("h264_aac_tc25.mov");
    setOffsets({0, 7, 3});
    ShiftArmedOffsets(2);
    EXPECT_EQ(messages.texts(), QStringList{noArmedTrackText()});
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 7, 3}));
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(OffsetEngineTest, NothingAtAllWhileEditingIsNotAllowed) {
    open("h264_aac_tc25.mov");
    Globals::offsetunit = 2;
    Globals::Syncready = false;
    // These offsets have a gap of 3 at the start, which an allowed shift would close even for an
    // amount of 0.
    setOffsets({4, 7, 3});
    ShiftArmedOffsets(2);  // no track armed, and still no message
    arm({2});
    ShiftArmedOffsets(2);
    SetTrackOffsetTo(100, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(offsets(), (std::vector<int64_t>{4, 7, 3}));
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(OffsetEngineTest, ASingleTrackAlwaysStartsAtZero) {
    open("sound_only.mov");
    Globals::offsetunit = 0;
    arm({1});
    // The only track is also the earliest, so any shift is taken back at once and the movie counts
    // as unchanged.
    for (double amount : {1.0, -1.0, 25.0}) {
        ShiftArmedOffsets(amount);
        EXPECT_EQ(offsets(), (std::vector<int64_t>{0}));
    }
    EXPECT_FALSE(Globals::Changes_Edited);
}

TEST_F(OffsetEngineTest, OffsetsStayWithinTheirThirtyTwoBits) {
    open("h264_aac_tc25.mov");
    Globals::offsetunit = 2;
    arm({2});
    // 2000000000 is below the limit of 2147483647, but the same amount once more would make
    // 4000000000.
    ShiftArmedOffsets(2e9);
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 2000000000, 0}));
    ShiftArmedOffsets(2e9);  // past the limit: refused whole
    ShiftArmedOffsets(3e9);  // not even a 32-bit amount
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 2000000000, 0}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OffsetEngineTest, AnUnknownUnitIsReportedAndMovesNothingButTheGap) {
    open("h264_aac_tc25.mov");
    setOffsets({4, 6, 5});
    Globals::offsetunit = 3;
    arm({2});
    ShiftArmedOffsets(10);
    EXPECT_EQ(messages.texts(),
              QStringList{"Error 99: Change Programmer - Incorrect Unit at Globals.unitTOtimescale"});
    // The amount counts as nothing, but the gap of 4 is closed: 4, 6, 5 becomes 0, 2, 1.
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 2, 1}));
}

}  // namespace
