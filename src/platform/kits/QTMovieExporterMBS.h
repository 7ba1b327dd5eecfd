#pragma once
// The second plugin kit's movie exporter, by the names the program calls it with.

#include <QString>

#include "platform/fw/FolderItem.h"
#include "platform/fw/MovieExport.h"
#include "platform/mov/Model.h"

class QTMovieExporterMBS {
  public:
    // True shows the progress window, whose Stop ends the export with -2019.
    bool Progress = false;
    // The movie's name in the progress window, and the question put once the format is chosen
    // (see fw::ExportNaming).
    fw::ExportNaming Naming;

    // Exports `mov` into `file`. The file type and creator are not used. `flags` 2 shows the
    // settings dialog first (Cancel gives -128); 4 offers export formats only. True on success.
    bool ConvertMovieToFile(const mov::Movie& mov, const fw::FolderItem& file, const QString& filetype,
                            const QString& filecreator, int flags);

    // 0 after a successful conversion, else the error code of the last one.
    int Lasterror = 0;
    // What went wrong, for a person; empty after success.
    QString LasterrorMessage;
};
