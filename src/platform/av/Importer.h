#pragma once
// Importing a file the engine cannot open but libavformat can (.avi, .mkv, .mpg, .wav, .mp3
// ...) as a movie, without re-encoding.
//
// Every video and sound stream whose packets a movie can store (as they are, or rewritten as a
// movie stores them) becomes a track with one sample per packet (one per frame for uncompressed
// sound). Samples whose bytes lie whole in the source file refer to it; the packets of a stream
// that cannot be referred to in place are copied, in the one reading of the file, into a media
// file in the given temporary folder, which the stream's samples then refer to. Either way the
// movie saves, plays and renders like any other.

#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace av {

struct ImportReport {
    bool referencesSource = false;     // the samples stay in the source file
    std::string copiedMedia;           // the file in the temporary folder that holds copied packets, if any
    std::vector<std::string> leftOut;  // one line for every stream that did not become a track
    // Why the file was not opened, when the reason is worth telling the user: the streams that
    // were left out, or the space the copy needed.
    std::string refusal;
};

// Why a copy of a file cannot be written into `folder`: "there is not enough space in the
// folder ... for a copy of the file: it needs up to N MB."
std::string noSpaceForCopy(const std::string& folder, uint64_t bytesNeeded);

mov::Status importMovieFile(const std::string& path, const std::string& temporaryFolder, mov::Movie& movie,
                            ImportReport* report = nullptr);

}  // namespace av
