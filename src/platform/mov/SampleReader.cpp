/*
 * Reads a sample in three steps: get the track's locator, locate the sample, then read its bytes
 * from the file its description refers to. Locators and open files are cached separately, the
 * first by track ID and the second by path. Each request for a locator compares the table's
 * current shape with the one recorded when the locator was built, and rebuilds on a difference.
 * Validation results are cached along with the locator, so a damaged table is not checked again
 * while its shape stays the same.
 */
#include "platform/mov/SampleReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/mov/DataReferences.h"

namespace mov {

namespace {

std::string trackName(const Track& track) {
    return "track " + std::to_string(track.header.trackId);
}

// The address serves only for comparison and is never read through, so it may be one that has
// since been freed.
template <typename T>
std::pair<const void*, size_t> placeOf(const std::vector<T>& v) {
    return {v.data(), v.size()};
}

// What tells a sample table's contents apart without reading them: edits append to, shrink or
// replace the table's vectors, each of which moves a vector or changes its length.
struct TableShape {
    // The table's own address counts too, because the locator refers to the table itself and must
    // be rebuilt if the track moves.
    const SampleTable* table = nullptr;
    uint32_t sampleCount = 0, constantSampleSize = 0;
    bool hasSyncTable = false;
    std::array<std::pair<const void*, size_t>, 7> parts{};

    explicit TableShape(const SampleTable& t)
        : table(&t),
          sampleCount(t.sampleCount),
          constantSampleSize(t.constantSampleSize),
          hasSyncTable(t.hasSyncTable),
          parts{placeOf(t.descriptions), placeOf(t.timeToSample),  placeOf(t.compositionOffsets),
                placeOf(t.syncSamples),  placeOf(t.sampleToChunk), placeOf(t.sampleSizes),
                placeOf(t.chunkOffsets)} {}
    // Compares each member, so a field added to the shape takes part without further code.
    bool operator==(const TableShape&) const = default;
};

}  // namespace

// Ties a locator to the shape and validation result it was built from. The locator is null exactly
// when `valid` is a failure, which lets callers test the pointer alone.
struct SampleReader::TableState {
    explicit TableState(const Track& track)
        : trackId(track.header.trackId),
          shape(track.media.samples),
          valid(validateSampleTable(track.media.samples)) {
        if (valid)
            locator = std::make_unique<SampleLocator>(track.media.samples);
    }
    uint32_t trackId;
    TableShape shape;
    Status valid;
    std::unique_ptr<SampleLocator> locator;
};

SampleReader::SampleReader() = default;
// Defined here because destroying tables_ needs the complete TableState, which the header only
// declares.
SampleReader::~SampleReader() = default;

const SampleLocator* SampleReader::locator(const Track& track, Status& status) {
    const SampleTable& table = track.media.samples;
    const TableShape shape(table);
    // One state per track ID, so that the state of a table that moved or was replaced goes.
    auto it = std::find_if(tables_.begin(), tables_.end(),
                           [&](const auto& state) { return state->trackId == track.header.trackId; });
    // Replacing a state destroys its locator, so a pointer handed out earlier for this track
    // dangles from then on.
    if (it == tables_.end())
        it = tables_.insert(tables_.end(), std::make_unique<TableState>(track));
    else if (!((*it)->shape == shape))
        *it = std::make_unique<TableState>(track);
    status = (*it)->valid;
    return (*it)->locator.get();
}

// Only the locators go; the media files stay open in files_.
void SampleReader::forgetTables() {
    tables_.clear();
}

InputFile* SampleReader::fileOf(const Track& track, uint32_t descriptionIndex, Status& status) {
    std::string path;
    status = samplesFile(track, descriptionIndex, path);
    if (!status)
        return nullptr;
    // Makes an empty slot for a new path. It is filled only once the file has opened, and the
    // failure path removes it, so no null entry stays behind.
    auto& file = files_[path];
    if (!file) {
        auto opened = std::make_unique<InputFile>();
        status = opened->open(path);
        if (!status) {
            files_.erase(path);  // a file that appears later is tried again
            return nullptr;
        }
        file = std::move(opened);
    }
    status = Status::success();
    return file.get();
}

Status SampleReader::read(const Track& track, uint32_t sample, Bytes& out) {
    Status s;
    const SampleLocator* where = locator(track, s);
    if (!where)
        return Status::error(s.code, "The sample table of " + trackName(track) + " is damaged: " + s.message);
    // locate() does no range check of its own, so the sample number has to be tested before it is
    // called.
    if (sample >= where->count())
        return Status::error(invalidSampleNum, "Sample " + std::to_string(sample) + " of " +
                                                   trackName(track) + " does not exist (" +
                                                   std::to_string(where->count()) + " samples)");
    const SampleLocation location = where->locate(sample);
    InputFile* file = fileOf(track, location.descriptionIndex, s);
    if (!file)
        return s;
    // The size comes from the file's table: it is only trusted once the file holds that much.
    if (location.offset > file->size() || location.size > file->size() - location.offset)
        return Status::error(eofErr, "Sample " + std::to_string(sample) + " of " + trackName(track) +
                                         " lies past the end of \"" + file->path() + "\"");
    // The caller's buffer is first touched here, so an earlier failure leaves it as it was.
    out.resize(location.size);
    return file->readAt(location.offset, out.data(), out.size());
}

}  // namespace mov
