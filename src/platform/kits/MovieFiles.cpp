/*
 * Opens a file as a movie, with the movie engine or through the media import, and writes a whole
 * movie into a new file. Both openers fill a fresh movie and hand it out only on success.
 * WriteWorkingCopy looks at the kit's error after each call, because the next call replaces it.
 */
#include "platform/kits/MovieFiles.h"

#include <filesystem>

#include "platform/av/Importer.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TopLevelAtoms.h"

namespace kits {

std::shared_ptr<mov::Movie> OpenEditableMovie(const std::string& path, ReaderNotes* notes) {
    auto movie = std::make_shared<mov::Movie>();
    const mov::Status status = mov::openMovieFile(path, *movie);
    // isMovie starts as the outcome of the open, so the file is searched for a movie atom only
    // after a failure.
    if (notes)
        *notes = {status, status.ok()};
    if (status)
        return movie;
    if (notes)
        notes->isMovie = mov::holdsMovieAtom(path);
    return nullptr;
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const std::string& path, const std::string& temporaryFolder,
                                              ImportNotes* notes) {
    auto movie = std::make_shared<mov::Movie>();
    av::ImportReport report;
    const mov::Status s = av::importMovieFile(path, temporaryFolder, *movie, &report);
    if (notes) {
        // A successful import clears the refusal, while the streams left out are passed on either
        // way.
        notes->refusal = s ? std::string() : report.refusal;
        notes->leftOut = report.leftOut;
    }
    return s ? movie : nullptr;
}

mov::Status WriteWorkingCopy(mov::Movie& source, const std::string& copy) {
    // The kit copies the movie here, so the insert reads that copy and not the caller's movie.
    QTPlgMovie sourceKit(source, true);
    QTPlgMovie copyKit(copy, true);
    copyKit.qtInsertMovie(sourceKit, true);
    if (copyKit.qtPlgErr != 0)
        return mov::Status::error(copyKit.qtPlgErr, copyKit.qtPlgErrText);
    copyKit.qtFlush();
    if (copyKit.qtPlgErr == 0)
        return mov::Status::success();
    const std::string folder = std::filesystem::path(copy).parent_path().string();
    if (copyKit.qtPlgErr == mov::dskFulErr) {
        // Both parts are built in memory just to add up their sizes for the message.
        const mov::Bytes head = mov::fileStart(copyKit.qtMovie()), moov = mov::writeMovieAtom(copyKit.qtMovie());
        return mov::Status::error(mov::dskFulErr, av::noSpaceForCopy(folder, head.size() + moov.size()));
    }
    return mov::Status::error(copyKit.qtPlgErr,
                              "the copy of the file could not be written in the folder \"" + folder + "\": " +
                                  copyKit.qtPlgErrText);
}

}  // namespace kits
