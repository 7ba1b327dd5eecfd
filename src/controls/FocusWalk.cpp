#include "controls/FocusWalk.h"

namespace controls {

int FocusWalkTarget(const std::vector<bool>& isTarget, int ownIndex, WalkDirection direction) {
    const int count = static_cast<int>(isTarget.size());
    const int own = ownIndex < 0 ? 0 : ownIndex;
    if (direction == WalkDirection::Backward) {
        for (int i = own - 1; i >= 0; --i)
            if (isTarget[i])
                return i;
        for (int i = count - 1; i >= 0; --i)
            if (isTarget[i])
                return i;
    } else {
        for (int i = own + 1; i < count; ++i)
            if (isTarget[i])
                return i;
        for (int i = 0; i < count; ++i)
            if (isTarget[i])
                return i;
    }
    return -1;
}

}  // namespace controls
