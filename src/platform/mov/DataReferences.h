#pragma once
// Where a data reference's samples lie: resolving the references of a movie that was read, and
// making the references a saved movie needs.

#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// The path of the file that holds the samples of `ref` for a movie read from `moviePath`, or ""
// when no existing file matches. 'alis' records are tried relative to the movie's folder first.
std::string resolveDataReference(const DataReference& ref, const std::string& moviePath);

// The file that `ref` names for a movie read from `moviePath`, whether it exists or not: the
// first place it is looked for; "" when the reference names no file.
std::string namedDataReference(const DataReference& ref, const std::string& moviePath);

// Resolves every data reference of the movie (DataReference::resolvedPath and namedPath).
void resolveDataReferences(Movie& movie);

// Every file that the movie's data references name and that cannot be found, once each, in
// the order of the tracks.
std::vector<std::string> missingMediaFiles(const Movie& movie);

// The resolved path of the file that holds the track's samples of description `descriptionIndex`
// (1-based); invalidSampleDescIndex, badDataRefIndex or couldNotResolveDataRef (naming the
// missing file) when there is none.
Status samplesFile(const Track& track, uint32_t descriptionIndex, std::string& path);

// Whether every description that the track's samples use names one of the media's data
// references (invalidSampleDescIndex or badDataRefIndex otherwise): the file of such samples
// is unknown, and a movie that pointed at them could not be read.
Status checkSampleReferences(const Track& track);

// An external 'alis' reference to `target` for a movie saved as `moviePath`.
DataReference aliasReference(const std::string& target, const std::string& moviePath);

// The one reference of a self-contained movie: its own file.
DataReference selfReference(const std::string& moviePath);

// The path of a file URL ("file:///a/b%20c.mov"), a relative URL taken against `folder`; ""
// for other schemes.
std::string pathFromUrl(const std::string& url, const std::string& folder);

}  // namespace mov
