// The arithmetic of a relative offset change: the armed tracks move against the others, no
// offset goes below 0 and the earliest track ends at 0.

#include <gtest/gtest.h>

#include "sync/OffsetShift.h"

namespace {

// Runs a table of offset lists through two steps that work in place on one vector: the relative
// shift, then the removal of the gap before the earliest track. Each row holds the list expected
// after either step, so a failure tells which one went wrong. The expected lists show the rule: a
// positive d moves the armed tracks later, a negative d leaves them and moves the others later by
// the same amount.
struct ShiftCase {
    const char* what;
    std::vector<int64_t> offsets;
    std::vector<bool> armed;
    int64_t d;
    std::vector<int64_t> shifted;  // before the gap is removed
    std::vector<int64_t> result;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
    *os << c.what;
}

class OffsetShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(OffsetShiftTest, ArmedTracksMoveAgainstTheOthers) {
    const ShiftCase& c = GetParam();
    std::vector<int64_t> o = c.offsets;
    tracksync::ShiftArmed(o, c.armed, c.d);
    EXPECT_EQ(o, c.shifted);
    // Works on the list the shift left: {0, 4, 4} with the second track armed and d = -6 becomes
    // {6, 4, 10}, and taking off the lowest offset, 4, gives {2, 0, 6}.
    tracksync::RemoveLeadingGap(o);
    EXPECT_EQ(o, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OffsetShiftTest,
    ::testing::Values(
        ShiftCase{"second armed track cannot go below 0",
                  {10, 0, 5},
                  {true, true, false},
                  -3,
                  {10, 0, 8},
                  {10, 0, 8}},
        ShiftCase{"earlier from 0 moves the others later", {0, 0}, {true, false}, -3, {0, 3}, {0, 3}},
        ShiftCase{"later leaves a gap that is removed", {0, 6}, {true, false}, 4, {4, 6}, {0, 2}},
        ShiftCase{"typed gap removed by a shift of 0", {5, 8}, {true, true}, 0, {5, 8}, {0, 3}},
        ShiftCase{"all armed keep their distances", {3, 0, 7}, {true, true, true}, -2, {3, 0, 7}, {3, 0, 7}},
        ShiftCase{"all armed later", {3, 0, 7}, {true, true, true}, 5, {8, 5, 12}, {3, 0, 7}},
        ShiftCase{"one track later comes back to 0", {0}, {true}, 12, {12}, {0}},
        ShiftCase{"one track earlier stays at 0", {0}, {true}, -12, {0}, {0}},
        ShiftCase{
            "flags beyond the list count as not armed", {0, 4, 4}, {false, true}, -6, {6, 4, 10}, {2, 0, 6}},
        ShiftCase{"nothing armed removes the gap only", {2, 9}, {false, false}, 7, {2, 9}, {0, 7}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, and the names must
        // differ, so two rows may not have descriptions that turn into the same text.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

}  // namespace
