/*
 * Builds the list of menu changes from the window state alone, in three stages: nothing with a
 * tool window open, a short list in full screen, and otherwise a list that grows with the movie's
 * width and video tracks.
 */
#include "movie/MenuEnabling.h"

namespace movie {

std::vector<std::pair<const char*, bool>> MenuEnabling(const MenuState& s) {
    std::vector<std::pair<const char*, bool>> items;
    if (s.toolWindowOpen)
        return items;
    auto set = [&items](std::initializer_list<const char*> names, bool enabled) {
        for (const char* name : names)
            items.emplace_back(name, enabled);
    };
    set({"MenuSize0", "MenuSize1", "MenuSize2", "MenuSize3"}, true);
    // An omitted item keeps its earlier state, so these six are turned off by name.
    if (s.fullScreen) {
        set({"playbackQuality", "MenuSizeg"}, true);
        set({"menuprefs", "menuInfo", "menuabout", "MenuHelp", "helpupdatecheck", "helpcombinemovies"},
            false);
        return items;
    }
    set({"MenuSaveAs", "MenuSaveAsSelfContained", "menutcinserter"}, true);
    if (s.baseWidth != 0)
        set({"MenuSizef"}, true);
    set({"menuInfo", "MenuClose"}, true);
    // With no video track the four picture-editing items are left out.
    if (s.videoTracks >= 1)
        set({"EditRatio", "EditCrop", "edituncrop", "EditChangeMovieDuration"}, true);
    set({"EditAddTrack", "EditDeleteTrack", "FileExport", "playbackQuality"}, true);
    return items;
}

}  // namespace movie
