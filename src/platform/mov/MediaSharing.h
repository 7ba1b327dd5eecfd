#pragma once
// Makes one track's samples part of another track's media without copying sample data: the
// destination's sample table gets the source's descriptions, times, sizes and chunk offsets
// appended, and its descriptions point at data references to the files that hold the samples.

#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// The time scale of a track whose media of scale `a` receives samples of scale `b`: the
// smallest that holds the times of both exactly. featureUnsupported, saying why, where there
// is none: sound, whose time scale is its sample rate, only joins sound of its own rate, and
// the common scale must fit in 32 bits.
Status joinedTimeScale(FourCC mediaType, uint32_t a, uint32_t b, uint32_t& common);

// Where the source's samples went in the destination's media.
struct SharedMedia {
    uint64_t start = 0;              // destination media time of the source's media time 0
    uint64_t sourceFactor = 1;       // a source media time times this counts in the destination
    uint64_t destinationFactor = 1;  // the destination's earlier media times were multiplied by this

    int64_t inDestination(int64_t sourceMediaTime) const {
        return int64_t(start) + sourceMediaTime * int64_t(sourceFactor);
    }
};

// Appends the samples of `src` to the media of `dst`. A destination without samples takes the
// source's media time scale; otherwise both go to their joined time scale (above), the
// destination's earlier times multiplied up where needed. Every description the source's
// samples use must name a data reference (badDataRefIndex). The source movie's own file
// becomes an external reference (flags 0, resolvedPath set) in the destination.
Status shareMedia(const Movie& srcMovie, const Track& src, Track& dst, SharedMedia& placement);

}  // namespace mov
