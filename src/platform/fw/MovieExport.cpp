/*
 * Runs an export through a series of gates before the exporter is called: the settings dialog if
 * asked for, then the caller's question about the file extension. A refusal at either gate returns
 * userCanceledErr before the exporter has been given the target. What passes goes to
 * av::exportMovie, with a progress window only when the caller wants one.
 */
#include "platform/fw/MovieExport.h"

#include <filesystem>

#include "platform/av/MovieExporter.h"
#include "platform/av/TrackPicture.h"
#include "platform/fw/ExportProgressWindow.h"
#include "platform/fw/ExportSettingsDialog.h"

namespace fw {

QString ExportExtension(av::ExportFormat format) {
    switch (format) {
        case av::ExportFormat::Mpeg4H264:
            return QStringLiteral(".mp4");
        case av::ExportFormat::Wave:
            return QStringLiteral(".wav");
        case av::ExportFormat::QuickTimeH264:
        case av::ExportFormat::QuickTimeProRes:
            // Both QuickTime formats leave the switch here and share the .mov return below.
            break;
    }
    return QStringLiteral(".mov");
}

mov::Status ExportMovieToFile(const mov::Movie& movie, const std::string& target, int flags,
                              bool showProgress, const ExportNaming& naming) {
    av::ExportSettings settings;
    if (flags & showUserSettingsDialog) {
        auto chosen = ShowExportSettings(av::naturalSize(movie), settings);
        if (!chosen)
            return mov::Status::error(mov::userCanceledErr, "The export was cancelled");
        settings = *chosen;
    }
    // Asked only after the dialog, since the chosen settings decide the extension.
    if (naming.formatChosen && !naming.formatChosen(ExportExtension(settings.format)))
        return mov::Status::error(mov::userCanceledErr, "The export was cancelled");
    if (!showProgress)
        return av::exportMovie(movie, target, settings);
    const QString shown = naming.movieName.isEmpty()
                              ? QString::fromStdString(std::filesystem::path(target).filename().string())
                              : naming.movieName;
    // The window must outlive the export, because the callback holds a reference to it and hands
    // Update's answer back to the exporter.
    ExportProgressWindow window(shown);
    return av::exportMovie(movie, target, settings,
                           [&window](int64_t done, int64_t total) { return window.Update(done, total); });
}

}  // namespace fw
