/*
 * Runs the press logic of an indicator without a widget: each case sets the flags, sends a mouse
 * down and up, and checks the pressed state at both stages. The result of onMouseUp tells whether
 * the click counts as an action, which needs an indicator that accepts clicks and a release inside
 * it.
 */
#include "controls/DimpleLogic.h"

#include <gtest/gtest.h>

using namespace controls;

TEST(DimpleLogic, ClicksFollowTheKindOfIndicator) {
    struct Case {
        const char* name;
        bool acceptClicks, toggle, pressedBefore, releasedInside;
        bool pressedWhileDown, pressedAfter, action;
    };
    // A passive light ignores the mouse and keeps its state. A momentary button is lit only while
    // held. A toggle flips at mouse down, and a release outside flips it back without an action.
    const Case cases[] = {
        {"passive light", false, false, false, true, false, false, false},
        {"passive light, lit", false, false, true, true, true, true, false},
        {"momentary button", true, false, false, true, true, false, true},
        {"momentary, released outside", true, false, false, false, true, false, false},
        {"toggle on", true, true, false, true, true, true, true},
        {"toggle off", true, true, true, true, false, false, true},
        {"toggle, released outside", true, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DimpleLogic dimple;
        dimple.AcceptClicks = c.acceptClicks;
        dimple.Toggle = c.toggle;
        dimple.Pressed = c.pressedBefore;
        dimple.onMouseDown();
        EXPECT_EQ(dimple.Pressed, c.pressedWhileDown);
        EXPECT_EQ(dimple.onMouseUp(c.releasedInside), c.action);
        EXPECT_EQ(dimple.Pressed, c.pressedAfter);
    }
}

// A momentary button must not open as if held down, whereas for a toggle or a passive light the
// pressed state is a setting to keep.
TEST(DimpleLogic, OpenClearsPressedOnlyOfAMomentaryButton) {
    struct Case {
        bool acceptClicks, toggle, pressedAfterOpen;
    };
    const Case cases[] = {
        {true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        DimpleLogic dimple;
        dimple.AcceptClicks = c.acceptClicks;
        dimple.Toggle = c.toggle;
        dimple.Pressed = true;
        dimple.onOpen();
        EXPECT_EQ(dimple.Pressed, c.pressedAfterOpen) << c.acceptClicks << c.toggle;
    }
}
