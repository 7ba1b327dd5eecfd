#include "platform/kits/MovieFiles.h"

#include "platform/av/Importer.h"
#include "platform/kits/QTPlugin.h"
#include <filesystem>

#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TopLevelAtoms.h"

namespace kits {

std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path, std::string* refusal) {
    auto movie = std::make_shared<mov::Movie>();
    const mov::Status status = mov::openMovieFile(path, *movie);
    if (status)
        return movie;
    if (refusal) {
        // A file whose top level holds a movie atom is a movie, damaged: the reader's reason is
        // the one to tell, whatever the import makes of it.
        mov::InputFile file;
        mov::Movie scanned;
        mov::TopLevelScan scan;
        const bool isMovie = file.open(path) && mov::scanTopLevelAtoms(file, scanned, scan);
        *refusal = isMovie ? status.message : std::string();
    }
    return nullptr;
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

mov::Status WriteWorkingCopy(mov::Movie& source, const std::string& copy) {
    QTPlgMovie sourceKit(source, true);
    QTPlgMovie copyKit(copy, true);
    copyKit.qtInsertMovie(sourceKit, true);
    if (copyKit.qtPlgErr != 0)
        return mov::Status::error(copyKit.qtPlgErr, {});
    copyKit.qtFlush();
    if (copyKit.qtPlgErr == 0)
        return mov::Status::success();
    const std::string folder = std::filesystem::path(copy).parent_path().string();
    if (copyKit.qtPlgErr == mov::dskFulErr) {
        const mov::Bytes head = mov::fileStart(copyKit.qtMovie()), moov = mov::writeMovieAtom(copyKit.qtMovie());
        return mov::Status::error(mov::dskFulErr, av::noSpaceForCopy(folder, head.size() + moov.size()));
    }
    return mov::Status::error(copyKit.qtPlgErr, "the copy of the file could not be written in the folder \"" +
                                                    folder + "\" (error " + std::to_string(copyKit.qtPlgErr) + ").");
}

}  // namespace kits
