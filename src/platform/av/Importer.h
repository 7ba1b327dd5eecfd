#pragma once
// Importing a file the engine cannot open but libavformat can (.avi, .mkv, .mpg, .wav, .mp3
// ...) as a movie, without re-encoding.
//
// Every video and sound stream whose packets a movie can store as they are becomes a track
// with one sample per packet (one per frame for uncompressed sound). When the packets of every
// such stream lie whole in the source file, the samples refer to the source file and nothing
// is copied. Otherwise the packets are copied into a new self-contained movie in the given
// temporary folder, and the movie is that file. Either way the movie saves, plays and renders
// like any other.

#include <string>
#include <vector>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace av {

struct ImportReport {
    bool referencesSource = false;     // the samples stay in the source file
    std::string copiedMovie;           // the movie written to the temporary folder, if any
    std::vector<std::string> leftOut;  // one line for every stream that did not become a track
    // Why the file was not opened, when the reason is worth telling the user: the streams that
    // were left out, or the space the copy needed.
    std::string refusal;
};

mov::Status importMovieFile(const std::string& path, const std::string& temporaryFolder, mov::Movie& movie,
                            ImportReport* report = nullptr);

}  // namespace av
