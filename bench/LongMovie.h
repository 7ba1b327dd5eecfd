#pragma once
// A long movie made from a short one: the short movie's sound and video samples repeated, so that
// the sample tables are those of hours of media while the file stays small.

#include "platform/mov/Model.h"

// `movie` repeated `times` times; only its video and sound tracks are kept.
mov::Movie repeatedMovie(const mov::Movie& movie, uint32_t times);
