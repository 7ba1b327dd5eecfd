// Saving a movie as a reference movie: its movie atom only, pointing at the files that hold the
// samples.

#include <filesystem>

#include "platform/mov/DataReferences.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TopLevelAtoms.h"

namespace mov {

namespace fs = std::filesystem;

namespace {

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

Status saveReferenceMovie(const Movie& movie, const std::string& target) {
    if (movie.header.duration == 0)
        return writeReferenceMovie(movie, target);  // nothing to insert
    Movie copy;
    copy.path = fs::absolute(target).lexically_normal().string();
    if (Status s = insertMovie(copy, movie); !s)
        return s;
    return writeReferenceMovie(copy, target);
}

Status writeReferenceMovie(const Movie& movie, const std::string& target) {
    const std::string absoluteTarget = fs::absolute(target).lexically_normal().string();
    Movie out = movie;
    out.fileType = FileType{};
    out.path = absoluteTarget;
    for (Track& track : out.tracks) {
        if (Status s = checkSampleReferences(track); !s)
            return s;
        for (DataReference& ref : track.media.dataReferences) {
            if (ref.resolvedPath.empty()) {
                // Nothing to point at: the reference stays as it was (a self reference would
                // now name the new file).
                if (ref.isSelf() && track.media.samples.sampleCount > 0)
                    return Status::error(couldNotResolveDataRef, "The media of track " +
                                                                     std::to_string(track.header.trackId) +
                                                                     " has no file to refer to");
                continue;
            }
            // Replacing the file that holds the samples would lose them.
            if (sameFile(ref.resolvedPath, absoluteTarget))
                return Status::error(paramErr, "A reference movie cannot replace \"" + ref.resolvedPath +
                                                   "\", which holds its media; choose another file");
            ref = aliasReference(ref.resolvedPath, absoluteTarget);
        }
        track.media.handler.pascalName = true;
        track.media.dataHandler.pascalName = true;
    }
    OutputFile file;
    Status s = file.create(absoluteTarget);
    if (!s)
        return s;
    Bytes head = fileStart(movie);
    Bytes moov = writeMovieAtom(out);
    s = file.write(head.data(), head.size());
    if (s)
        s = file.write(moov.data(), moov.size());
    if (s)
        s = file.commit();
    return s;
}

}  // namespace mov
