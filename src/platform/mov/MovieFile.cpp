#include "platform/mov/MovieFile.h"

#include <filesystem>

#include "platform/mov/DataReferences.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieAtom.h"
#include "platform/mov/SampleLocator.h"
#include "platform/mov/TopLevelAtoms.h"

namespace mov {

namespace {

std::string trackName(const Track& track) {
    return "track " + std::to_string(track.header.trackId);
}

}  // namespace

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
    try {
        atom.resize(size_t(scan.movieSize));
    } catch (const std::bad_alloc&) {
        return Status::error(memFullErr, "Not enough memory to read the movie atom");
    }
    s = file.readAt(scan.movieOffset, atom.data(), atom.size());
    if (!s)
        return s;
    s = readMovieAtom(atom.data(), atom.size(), movie);
    if (!s)
        return s;
    for (const Track& track : movie.tracks) {
        s = validateSampleTable(track.media.samples);
        if (!s)
            return Status::error(s.code,
                                 "The sample table of " + trackName(track) + " is damaged: " + s.message);
    }
    movie.path = std::filesystem::absolute(path).lexically_normal().string();
    resolveDataReferences(movie);
    return Status::success();
}

Status readSample(const Movie&, const Track& track, uint32_t sample, Bytes& out) {
    const SampleTable& table = track.media.samples;
    SampleLocator locator(table);
    if (sample >= locator.count())
        return Status::error(invalidSampleNum, "Sample " + std::to_string(sample) + " of " +
                                                   trackName(track) + " does not exist (" +
                                                   std::to_string(locator.count()) + " samples)");
    SampleLocation where = locator.locate(sample);
    if (where.descriptionIndex == 0 || where.descriptionIndex > table.descriptions.size())
        return Status::error(invalidSampleDescIndex, "Sample " + std::to_string(sample) + " of " +
                                                         trackName(track) + " has no sample description");
    uint16_t ref = table.descriptions[where.descriptionIndex - 1].dataReferenceIndex();
    if (ref == 0 || ref > track.media.dataReferences.size())
        return Status::error(badDataRefIndex, "The data reference of " + trackName(track) + " is missing");
    const std::string& path = track.media.dataReferences[ref - 1].resolvedPath;
    if (path.empty())
        return Status::error(couldNotResolveDataRef,
                             "The media file of " + trackName(track) + " cannot be found");
    InputFile file;
    Status s = file.open(path);
    if (!s)
        return s;
    out.resize(where.size);
    return file.readAt(where.offset, out.data(), out.size());
}

}  // namespace mov
