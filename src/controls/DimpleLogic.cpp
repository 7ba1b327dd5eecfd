/*
 * Flips Pressed at mouse-down and settles it at release, so onMouseDown has to run before
 * onMouseUp.
 */
#include "controls/DimpleLogic.h"

namespace controls {

void DimpleLogic::onOpen() {
    if (!Toggle && AcceptClicks)
        Pressed = false;
}

void DimpleLogic::onMouseDown() {
    // Saved before the flip, so a toggle released outside can return to it.
    pressedBeforeClick_ = Pressed;
    if (AcceptClicks)
        Pressed = !Pressed;
}

bool DimpleLogic::onMouseUp(bool releasedInside) {
    if (!AcceptClicks)
        return false;
    if (!Toggle)
        Pressed = false;
    else if (!releasedInside)
        Pressed = pressedBeforeClick_;
    return releasedInside;
}

}  // namespace controls
