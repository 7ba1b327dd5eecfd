#include "platform/kits/MovieFiles.h"

#include "platform/av/Importer.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieFile.h"

namespace kits {

std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path) {
    auto movie = std::make_shared<mov::Movie>();
    return mov::openMovieFile(path, *movie) ? movie : nullptr;
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const std::string& path, const std::string& temporaryFolder,
                                              ImportNotes* notes) {
    auto movie = std::make_shared<mov::Movie>();
    av::ImportReport report;
    const mov::Status s = av::importMovieFile(path, temporaryFolder, *movie, &report);
    if (notes) {
        notes->refusal = s ? std::string() : report.refusal;
        notes->leftOut = report.leftOut;
    }
    return s ? movie : nullptr;
}

bool WriteWorkingCopy(mov::Movie& source, const std::string& copy) {
    QTPlgMovie sourceKit(source, true);
    QTPlgMovie copyKit(copy, true);
    copyKit.qtInsertMovie(sourceKit, true);
    if (copyKit.qtPlgErr != 0)
        return false;
    copyKit.qtFlush();
    return true;
}

}  // namespace kits
