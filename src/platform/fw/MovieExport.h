#pragma once
// Exporting the movie under edit with the exporter's dialogs: the settings dialog first when
// asked, then the export with a progress window that can stop it.

#include <string>

#include "platform/av/ExportFormats.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace fw {

// Flags of a conversion, as the media library numbers them.
enum MovieConversionFlags : int {
    showUserSettingsDialog = 2,  // ask for the settings first; Cancel gives userCanceledErr
    movieToFileOnlyExport = 4,   // offer export formats only (the only kind there is here)
};

// Writes `target` (beside it first, renamed over it when complete). With `showProgress` the
// progress window's Stop ends the export with progressProcAborted. Without the settings dialog
// the export is a QuickTime movie in H.264 and AAC at the original size.
mov::Status ExportMovieToFile(const mov::Movie& movie, const std::string& target, int flags,
                              bool showProgress);

}  // namespace fw
