#pragma once
// Makes one track's samples part of another track's media without copying sample data: the
// destination's sample table gets the source's descriptions, times, sizes and chunk offsets
// appended, and its descriptions point at data references to the files that hold the samples.

#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// Appends the samples of `src` to the media of `dst` and gives the media time at which they
// start there. A destination without samples takes the source's media time scale; otherwise
// the time scales must agree (featureUnsupported). The source movie's own file becomes an
// external reference (flags 0, resolvedPath set) in the destination.
Status shareMedia(const Movie& srcMovie, const Track& src, Track& dst, uint64_t& startInDst);

}  // namespace mov
