#pragma once
// Where the arrow keys of a number field move the keyboard focus: the previous or next target
// in the window's control order, wrapping round at either end.

#include <vector>

namespace controls {

enum class WalkDirection { Backward, Forward };

// isTarget[i] tells whether control i may take the focus; ownIndex is the walking field's index
// (-1 when it is not in the list, which walks as from index 0). Returns the index to focus, or
// -1 when no control qualifies. The second pass reaches the field itself after every other, so
// a field that is the only target gets the focus back.
int FocusWalkTarget(const std::vector<bool>& isTarget, int ownIndex, WalkDirection direction);

}  // namespace controls
