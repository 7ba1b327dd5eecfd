#pragma once
// A movie file that holds one picture: one video track with one uncompressed frame, for
// showing a still (a preview) in a movie player.

#include <cstdint>
#include <string>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

struct StillPicture {
    int32_t width = 0, height = 0;  // pixels, 1 to 65535 each
    const uint8_t* rgb = nullptr;   // 24-bit red, green, blue, row by row from the top
    size_t rowBytes = 0;            // distance between rows, at least width × 3
};

// Writes the picture as the one frame (1/600 s long) of a new movie file at `path`, its track
// `trackWidth` x `trackHeight` pixels. The file is written beside the target and renamed over
// it; on failure nothing is left behind. `movie` receives the model written.
Status writeStillMovie(const std::string& path, const StillPicture& picture, int32_t trackWidth,
                       int32_t trackHeight, Movie& movie);

}  // namespace mov
