// The movie window's menu enabling for each state.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "movie/MenuEnabling.h"

namespace {

using movie::MenuState;

// Every item the rule may touch. The movie window's own start disabled at each update; the
// application's auto-enabled ones start enabled, menuInfo starts disabled.
std::map<std::string, bool> Update(const MenuState& state) {
    // The map plays the part of the menu bar: it is filled with starting states, then overwritten
    // by what the rule returns. An item the rule doesn't mention keeps its starting state, so for
    // menuprefs true can mean "left alone", while false must have come from the rule.
    std::map<std::string, bool> items;
    for (const char* name : {"MenuClose", "MenuSaveAs", "MenuSaveAsSelfContained", "FileExport",
                             "EditAddTrack", "EditDeleteTrack", "EditRatio", "EditCrop", "edituncrop",
                             "EditChangeMovieDuration", "MenuSize0", "MenuSize1", "MenuSize2", "MenuSize3",
                             "MenuSizef", "MenuSizeg", "playbackQuality", "menutcinserter", "menuInfo"})
        items[name] = false;
    for (const char* name : {"menuprefs", "menuabout", "MenuHelp", "helpupdatecheck", "helpcombinemovies"})
        items[name] = true;
    for (const auto& [name, enabled] : movie::MenuEnabling(state)) {
        // A name missing from both lists above is reported here. The check doesn't end the test,
        // so the assignment below still adds the item.
        EXPECT_TRUE(items.count(name)) << name;
        items[name] = enabled;
    }
    return items;
}

// The five flags stand in the order of kStates, one expected value per state.
struct Row {
    const char* item;
    // Windowed with a video track, windowed without one, windowed 0 wide, full screen, tool open.
    bool windowed, noVideo, zeroWidth, fullScreen, toolOpen;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << r.item;
}

// The third state has neither width nor video track, so it differs from the second only in its
// width. MenuSizef shows the effect: enabled at 300 wide, disabled at 0.
const MenuState kStates[] = {{false, false, 640, 1},
                             {false, false, 300, 0},
                             {false, false, 0, 0},
                             {false, true, 640, 1},
                             {true, false, 640, 1}};

class MenuEnablingTest : public ::testing::TestWithParam<Row> {};

// One test covers an item in all five states, and the message gives the state's index.
TEST_P(MenuEnablingTest, EnabledInEachState) {
    const Row& r = GetParam();
    // This array and kStates are read with the same index, so a new state needs a new flag in Row
    // and an entry here at the same position.
    const bool expected[] = {r.windowed, r.noVideo, r.zeroWidth, r.fullScreen, r.toolOpen};
    // Update builds a new map for each state, so nothing carries over from one to the next.
    // Indexing with a name the map lacks yields false.
    for (size_t i = 0; i < std::size(kStates); ++i)
        EXPECT_EQ(Update(kStates[i])[r.item], expected[i]) << r.item << " in state " << i;
}

// The item's name becomes the test's name, so an item can have only one row and its name must
// consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Items, MenuEnablingTest,
    ::testing::Values(
        Row{"MenuSize0", true, true, true, true, false}, Row{"MenuSize3", true, true, true, true, false},
        Row{"playbackQuality", true, true, true, true, false},
        Row{"MenuSizeg", false, false, false, true, false}, Row{"MenuSizef", true, true, false, false, false},
        Row{"MenuClose", true, true, true, false, false}, Row{"MenuSaveAs", true, true, true, false, false},
        Row{"MenuSaveAsSelfContained", true, true, true, false, false},
        Row{"FileExport", true, true, true, false, false}, Row{"menuInfo", true, true, true, false, false},
        Row{"EditAddTrack", true, true, true, false, false},
        Row{"EditDeleteTrack", true, true, true, false, false},
        Row{"menutcinserter", true, true, true, false, false},
        Row{"EditRatio", true, false, false, false, false}, Row{"EditCrop", true, false, false, false, false},
        Row{"edituncrop", true, false, false, false, false},
        Row{"EditChangeMovieDuration", true, false, false, false, false},
        // The application's items: left alone except in full screen.
        Row{"menuprefs", true, true, true, false, true}, Row{"menuabout", true, true, true, false, true},
        Row{"MenuHelp", true, true, true, false, true}, Row{"helpupdatecheck", true, true, true, false, true},
        Row{"helpcombinemovies", true, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.item); });

}  // namespace
