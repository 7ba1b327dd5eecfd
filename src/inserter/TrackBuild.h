#pragma once
// Building the inserter's text track for the movie under edit: the checks with their messages,
// the file beside the movie, adding it to the movie by reference (Insert), or the one-frame
// preview movie over a still of the movie in the temporary folder.

#include <QString>
#include <memory>
#include <optional>

#include "inserter/BoxGeometry.h"
#include "inserter/InserterSettings.h"
#include "platform/fw/FolderItem.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/Model.h"

namespace inserter {

struct BuildInputs {
    Settings settings;
    bool outsideAllowed = false;
    Size box;                         // of the current settings
    std::optional<mov::Bitmap> mask;  // of the first video track
    mov::PixelBox visible;            // where the visible picture lies in the track
    double playerSeconds = 0;         // the movie window's position
};

// The folder of the text-track file: that of the file the movie was opened from, or the
// Desktop when that is the temporary folder.
fw::FolderItem TrackFileFolder();

// Checks the settings, writes the text-track file beside the movie and adds its track to the
// movie under edit by reference. Every refusal and failure is shown; false then, and the
// movie is as it was.
bool CreateTextTrack(const BuildInputs& inputs);

// Adds the track of a text-track file to the movie under edit with its box at `corner` of the
// visible picture; a corner left of or above the picture moves the movie's other tracks right or
// down once the track is in. The per-track state and the windows follow. False after a
// failure (shown), which leaves the movie as it was.
bool AddTextTrackToMovie(const std::string& path, Point corner, const std::optional<mov::Bitmap>& mask);

// The preview: the text track written to "kvlTCtemp.mov" in the temporary folder and added to
// "kvlTCpretemp.mov", a movie of the still (a PNG file of `stillSize`). Refusals are shown;
// null after a refusal or a failure.
std::shared_ptr<mov::Movie> PreviewTextTrack(const BuildInputs& inputs, const QString& stillPath,
                                             Size stillSize);

}  // namespace inserter
