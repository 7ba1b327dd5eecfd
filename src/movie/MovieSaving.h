#pragma once
// Writing the movie under edit from the movie window: as a reference movie, as a
// self-contained movie or through the exporter. Every mode writes a temporary file beside the
// target first; only a complete write, flushed to disk, takes the target's name, and a file it
// replaces moves aside into a hidden folder beside it, which goes at quit. A failure or a cancel
// leaves the target as it was.

#include <QString>
#include <cstdint>
#include <functional>
#include <map>

#include "movie/SaveNaming.h"
#include "platform/fw/FolderItem.h"

namespace movie {

// Sound volumes by track ID, 8.8 (256 is normal).
using SoundVolumes = std::map<uint32_t, int16_t>;

// What the movie window lends a save.
struct SaveWindow {
    // Stops the windowed player and sets it to position 0.
    std::function<void()> StopPlayer;
    // The window's title after a save under a new name.
    std::function<void(const QString&)> SetTitle;
    // Size 0, then size 1, then a redraw; runs after every save, whatever its outcome.
    std::function<void()> Resize;
    // The sound tracks' volumes as they were before the volume keys boosted them; the written
    // movie gets these. Empty: the volumes are written as they are.
    std::function<SoundVolumes()> OriginalSoundVolumes;
};

// mode "SaveAs", "SelfContained" or "Export" (any case). Proposes the name, asks for the
// target (an export goes beside the opened file and asks before it replaces a file), writes,
// and after a save renames the movie after the saved file. True when the file was written.
bool MovieSave(const QString& mode, const SaveWindow& window);

// Writes the movie for the mode to `target`, or through a link there to the file it names. A
// reference movie is refused over a file its own media lie in, and when its media lie in the
// program's temporary or displacement folders; the user may then save it self-contained
// instead. Replacing a file that a reference movie saved in this run reads asks first. True
// when the target now holds the written movie.
bool MovieSaveToolBox(SaveMode mode, const fw::FolderItem& target, const SaveWindow& window);

}  // namespace movie
