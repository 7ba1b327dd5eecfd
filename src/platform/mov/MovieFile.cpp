/*
 * Opens a movie by locating the movie atom in the file, loading it whole and parsing it, then
 * settling track lengths and data references. Each step relies on the one before, and a failure
 * returns at once, possibly with the movie partly filled.
 */
#include "platform/mov/MovieFile.h"

#include <filesystem>

#include "platform/mov/DataReferences.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/SampleReader.h"
#include "platform/mov/TopLevelAtoms.h"
#include "platform/mov/TrackTime.h"

namespace mov {

Status openMovieFile(const std::string& path, Movie& movie) {
    movie = Movie{};
    InputFile file;
    Status s = file.open(path);
    if (!s)
        return s;
    TopLevelScan scan;
    s = scanTopLevelAtoms(file, movie, scan);
    if (!s)
        return s;

    Bytes atom;
    // The size comes from the file, so the allocation can fail on a huge or damaged one.
    try {
        atom.resize(size_t(scan.movieSize));
    } catch (const std::bad_alloc&) {
        return Status::error(memFullErr, "Not enough memory to read the movie atom");
    }
    s = file.readAt(scan.movieOffset, atom.data(), atom.size());
    if (!s)
        return s;
    s = readMovieAtom(atom.data(), atom.size(), movie);  // checks every sample table
    if (!s)
        return s;
    takeLengthsFromEdits(movie);
    // Set before the references are resolved, because those are looked up relative to the movie's
    // folder.
    movie.path = std::filesystem::absolute(path).lexically_normal().string();
    resolveDataReferences(movie);
    return Status::success();
}

Status readSample(const Movie&, const Track& track, uint32_t sample, Bytes& out) {
    SampleReader reader;
    return reader.read(track, sample, out);
}

bool holdsMovieAtom(const std::string& path) {
    InputFile file;
    Movie movie;
    TopLevelScan scan;
    // Also when an atom after the movie atom is damaged (media cut short).
    return file.open(path) && (scanTopLevelAtoms(file, movie, scan) || scan.movieSize > 0);
}

}  // namespace mov
