#pragma once
// Exporting the movie under edit with the exporter's dialogs: the settings dialog first when
// asked, then the export with a progress window that can stop it.

#include <QString>
#include <functional>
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

// What the program tells an export beyond its file: the movie's name for the progress window
// (the file's name when empty), and a question put once the format is known and before anything
// is written, given the format's file extension (".mov", ".mp4", ".wav"); false cancels.
struct ExportNaming {
    QString movieName;
    std::function<bool(const QString& extension)> formatChosen;
};

// The file extension of a format, with its point.
QString ExportExtension(av::ExportFormat format);

// Writes `target` (beside it first, renamed over it when complete). With `showProgress` the
// progress window's Stop ends the export with progressProcAborted. Without the settings dialog
// the export is a QuickTime movie in H.264 and AAC at the original size.
mov::Status ExportMovieToFile(const mov::Movie& movie, const std::string& target, int flags,
                              bool showProgress, const ExportNaming& naming = {});

}  // namespace fw
