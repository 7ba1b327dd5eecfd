#pragma once
// Which of the menu bar's items the movie window enables or disables at a menu update, from
// the window's state alone.

#include <utility>
#include <vector>

namespace movie {

struct MenuState {
    bool toolWindowOpen = false;  // the ratio, crop or inserter window exists
    bool fullScreen = false;      // the full-screen player shows
    int baseWidth = 0;            // of the movie under edit
    int videoTracks = 0;
};

// The items to set, in order, each with its new state; items not named keep what the
// enabling pass gave them (disabled for the movie window's own, which never enable
// themselves). Empty while a tool window exists.
std::vector<std::pair<const char*, bool>> MenuEnabling(const MenuState& state);

}  // namespace movie
