#include "platform/fw/MovieExport.h"

#include <filesystem>

#include "platform/av/MovieExporter.h"
#include "platform/av/TrackPicture.h"
#include "platform/fw/ExportProgressWindow.h"
#include "platform/fw/ExportSettingsDialog.h"

namespace fw {

mov::Status ExportMovieToFile(const mov::Movie& movie, const std::string& target, int flags,
                              bool showProgress) {
    av::ExportSettings settings;
    if (flags & showUserSettingsDialog) {
        auto chosen = ShowExportSettings(av::naturalSize(movie), settings);
        if (!chosen)
            return mov::Status::error(mov::userCanceledErr, "The export was cancelled");
        settings = *chosen;
    }
    if (!showProgress)
        return av::exportMovie(movie, target, settings);
    ExportProgressWindow window(QString::fromStdString(std::filesystem::path(target).filename().string()));
    return av::exportMovie(movie, target, settings,
                           [&window](int64_t done, int64_t total) { return window.Update(done, total); });
}

}  // namespace fw
