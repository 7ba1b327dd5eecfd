// The console's texts and step rules: offsets and durations as the fields show them, the
// step-width menu of each unit, and the step that a change of unit leaves.

#include <gtest/gtest.h>

#include "state/OffsetUnits.h"
#include "sync/EntryTexts.h"
#include "sync/console/ConsoleTexts.h"

namespace console {
namespace {

using tracksync::DurationText;
using tracksync::OffsetText;

TEST(ConsoleTexts, DurationsHaveOneDecimalWithoutATrailingZeroOrALeadingOne) {
    const struct {
        float value;
        bool relative;
        const char* text;
    } cases[] = {
        {301, false, "301"},
        {300.5f, false, "300.5"},
        {0.5f, false, ".5"},
        {0, false, ""},
        {-1.5f, false, "-1.5"},
        {1, true, "+1"},
        {-1.5f, true, "-1.5"},
        {0.5f, true, "+.5"},
        {-0.5f, true, "-.5"},
        {0, true, "+"},
        {123456789.0f, false, "123456792"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DurationText(c.value, c.relative), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(OffsetText(50), "50");
    EXPECT_EQ(OffsetText(12.5f), "12.5");
    EXPECT_EQ(OffsetText(1000), "1000");
}

TEST(ConsoleTexts, TheStepMenuListsTheUnitsWidthsWithTheStepInForceChecked) {
    const app::StepLists lists = app::StepsDim();
    const auto menu = [&](int unit, float step) {
        return StepEntries(QString::fromStdString(lists.steps[unit]),
                           QString::fromStdString(lists.stepsdesc[unit]), step);
    };
    EXPECT_EQ(menu(0, 1), (std::vector<StepEntry>{{"0.5 Frames", "0.5", false},
                                                  {"1 Frame", "1", true},
                                                  {"2 Frames", "2", false},
                                                  {"3 Frames", "3", false}}));
    EXPECT_EQ(menu(1, 40)[1], (StepEntry{"40 msec", "40", true}));
    EXPECT_EQ(menu(2, 10)[0], (StepEntry{"10 TimeScale Units", "10", true}));
    EXPECT_EQ(menu(0, 0.5f)[0].checked, true);
    // A step left over from another unit checks nothing.
    for (const StepEntry& entry : menu(1, 2))
        EXPECT_FALSE(entry.checked) << entry.caption.toStdString();
}

TEST(ConsoleTexts, AChangeOfUnitSetsItsDefaultStepWhileEditingIsAllowed) {
    const app::StepLists lists = app::StepsDim();
    std::array<QString, 3> steps;
    for (int u = 0; u < 3; ++u)
        steps[u] = QString::fromStdString(lists.steps[u]);
    const struct {
        int from, to;
        float step;
        bool ready;
        float expected;
    } cases[] = {
        {0, 1, 2, true, 40}, {1, 2, 40, true, 20},
        {2, 0, 20, true, 1}, {0, 0, 2, true, 2},  // the unit already in force keeps its step
        {0, 0, 0, true, 1},                       // unless there is none
        {0, 1, 2, false, 2},                      // editing not allowed: the step stays
        {0, 7, 2, true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepAfterUnitChange(c.from, c.to, c.step, c.ready, steps), c.expected) << c.from << c.to;
}

TEST(ConsoleTexts, TheTotalViewIsNamedInAnyCase) {
    EXPECT_TRUE(NamesTotal("Total"));
    EXPECT_TRUE(NamesTotal("tOTAL"));
    EXPECT_FALSE(NamesTotal("Relative"));
    EXPECT_FALSE(NamesTotal(""));
    EXPECT_FALSE(NamesTotal("Totals"));
}

}  // namespace
}  // namespace console
