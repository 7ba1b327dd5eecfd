#pragma once
// Movies that show one still picture: one video track whose only sample is the picture, either
// uncompressed in a movie file of its own or the bytes of a picture file (PNG, JPEG) by reference.

#include <cstdint>
#include <string>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// The one sample: a `width` x `height` picture of codec `format`, `size` bytes at `offset` of
// `file`, which is the movie's own file when `inMovieFile`.
struct StillSample {
    FourCC format = 0;
    int32_t width = 0, height = 0;
    std::string file;
    bool inMovieFile = false;
    uint64_t offset = 0;
    uint32_t size = 0;
};

// The movie showing the sample for `duration` units of time scale 600 from time 0, its track
// `trackWidth` x `trackHeight` pixels. The movie's path is the sample's file when it lies there.
Movie stillMovie(const StillSample& sample, int32_t trackWidth, int32_t trackHeight, uint32_t duration);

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
