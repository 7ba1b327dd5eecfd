#pragma once
// A long movie made from a short one: the short movie's sound and video samples repeated, so that
// the sample tables are those of hours of media while the file stays small.

#include <optional>

#include "platform/mov/Model.h"

// `movie` repeated `times` times; only its video and sound tracks are kept.
mov::Movie repeatedMovie(const mov::Movie& movie, uint32_t times);

// About two hours of the short movie in the file: the movie repeated, its samples counted; nothing
// (after saying why) when the file does not open.
struct TwoHourMovie {
    mov::Movie movie;
    uint64_t samples = 0;
};
std::optional<TwoHourMovie> twoHourMovie(const char* shortMovie);

// The peer of the edits, the least that any per-sample work would cost: the fastest of 20 passes
// adding up every sample size. `sink` keeps the sums from being optimised away.
double sampleSizePass(const mov::Movie& movie, uint64_t& sink);
