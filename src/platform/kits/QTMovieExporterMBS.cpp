/*
 * Runs the export with this object's Progress and Naming and keeps its status, so each conversion,
 * successful or not, overwrites Lasterror and LasterrorMessage.
 */
#include "platform/kits/QTMovieExporterMBS.h"

#include "platform/fw/MovieExport.h"

bool QTMovieExporterMBS::ConvertMovieToFile(const mov::Movie& mov, const fw::FolderItem& file, const QString&,
                                            const QString&, int flags) {
    const mov::Status s = fw::ExportMovieToFile(mov, file.Path().string(), flags, Progress, Naming);
    Lasterror = s.code;
    LasterrorMessage = QString::fromStdString(s.message);
    return s.ok();
}
