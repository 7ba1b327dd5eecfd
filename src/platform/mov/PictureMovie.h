#pragma once
// A movie of one video track that shows one picture: the bytes of a picture file (PNG, JPEG)
// taken as its only sample, in place, by reference to that file.

#include <cstdint>
#include <string>

#include "platform/mov/Model.h"

namespace mov {

// The movie shows the `size` bytes of `picturePath` as a `width` x `height` picture of codec
// `format` for `duration` units of time scale 600, from time 0.
Movie pictureMovie(const std::string& picturePath, FourCC format, uint32_t size, int32_t width,
                   int32_t height, uint32_t duration);

}  // namespace mov
