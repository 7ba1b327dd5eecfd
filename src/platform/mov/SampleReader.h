#pragma once
// Reads samples of a movie's tracks, keeping what each read needs between reads: the media files
// stay open and each track's SampleLocator stays built. An edit that changes a track's sample
// table (samples shared in, the media replaced) is noticed at the next read and the locator is
// built again, so the model stays editable while a reader lives. A reader serves the tracks of
// one movie: it tells them apart by track ID.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/mov/FileIO.h"
#include "platform/mov/Model.h"
#include "platform/mov/SampleLocator.h"
#include "platform/mov/Status.h"

namespace mov {

class SampleReader {
  public:
    SampleReader();
    ~SampleReader();
    SampleReader(const SampleReader&) = delete;
    SampleReader& operator=(const SampleReader&) = delete;

    // Reads the bytes of sample `sample` (0-based) of the track through its data reference.
    Status read(const Track& track, uint32_t sample, Bytes& out);

    // The locator of the track's sample table as it is now; null, with `status`, when the table
    // is damaged. It stays valid until the table changes and this reader is asked about it again.
    const SampleLocator* locator(const Track& track, Status& status);

    // The open file that holds the track's samples of description `descriptionIndex` (1-based);
    // null, with `status`, when it has none or cannot be opened.
    InputFile* fileOf(const Track& track, uint32_t descriptionIndex, Status& status);

    // Lets go of every track's locator, to be built again at the next read. Needed once the
    // tracks read may be gone: a table is told apart by where its parts lie, and another table
    // may come to lie where a freed one did.
    void forgetTables();

  private:
    struct TableState;
    std::vector<std::unique_ptr<TableState>> tables_;  // one per track ID
    std::map<std::string, std::unique_ptr<InputFile>> files_;  // by resolved path
};

}  // namespace mov
