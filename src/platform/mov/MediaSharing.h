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

    // A source media time counted in the destination, and one of the destination's earlier media
    // times in its new time scale; false where the time does not fit (an edit of a damaged file
    // may lie far past its media's end).
    bool sourceInDestination(int64_t& mediaTime) const {
        return !__builtin_mul_overflow(mediaTime, int64_t(sourceFactor), &mediaTime) &&
               !__builtin_add_overflow(mediaTime, int64_t(start), &mediaTime);
    }
    bool earlierInDestination(int64_t& mediaTime) const {
        return !__builtin_mul_overflow(mediaTime, int64_t(destinationFactor), &mediaTime);
    }
};

// The refusal of times that do not fit the joined time scale.
Status timesTooLongFor(uint32_t joinedTimeScale);

// Appends the samples of `src` to the media of `dst`. A destination without samples takes the
// source's media time scale; otherwise both go to their joined time scale (above), the
// destination's earlier times multiplied up where needed. Every description the source's
// samples use must name a data reference (badDataRefIndex). The source movie's own file
// becomes an external reference (flags 0, resolvedPath set) in the destination.
Status shareMedia(const Movie& srcMovie, const Track& src, Track& dst, SharedMedia& placement);

}  // namespace mov
