#pragma once
// Movie files: opening one into the model, reading its samples, and saving it as a reference
// movie or as a self-contained movie.

#include <functional>
#include <string>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// Opens a QuickTime or ISO base media file. Never writes the file. Data references are
// resolved (DataReference::resolvedPath), relative to the movie's folder first. Each track is
// as long as its edits, whatever its header stores.
Status openMovieFile(const std::string& path, Movie& movie);
// Whether the file's top level holds a movie atom: a movie, even one that openMovieFile refuses
// as damaged.
bool holdsMovieAtom(const std::string& path);

// Reads the bytes of sample `sample` (0-based) of the track through its data reference. Each call
// opens the file and reads the table again; a SampleReader keeps both for reads that follow.
Status readSample(const Movie& movie, const Track& track, uint32_t sample, Bytes& out);

// Saves a reference movie as the program's Save As Reference does: the whole movie inserted
// into a new one (insertMovie), which writeReferenceMovie writes.
Status saveReferenceMovie(const Movie& movie, const std::string& target);

// Writes ftyp + moov only; every track's data references point at the files that hold its
// samples, whose descriptions must name a data reference (badDataRefIndex). The file is
// written beside the target and renamed over it.
Status writeReferenceMovie(const Movie& movie, const std::string& target);

// Progress of a long write, from 0 to 1. Returning false cancels (userCanceledErr, -128).
using Progress = std::function<bool(double fraction)>;

// Writes a new file holding the movie and every sample its tracks use, interleaved by time.
// Nothing is left behind after a cancel or a failure.
Status saveSelfContainedMovie(const Movie& movie, const std::string& target, const Progress& progress = {});

}  // namespace mov
