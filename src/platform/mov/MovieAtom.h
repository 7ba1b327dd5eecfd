#pragma once
// Reading and writing the movie atom ('moov') and everything inside it.

#include <cstddef>
#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

// Parses a whole 'moov' atom (its header included) into `movie` (tracks, headers, user data).
// Leaves `movie.fileType`, `movie.keptTopLevel` and `movie.path` alone.
Status readMovieAtom(const uint8_t* data, size_t size, Movie& movie);

// Serialises the movie atom. A movie read by readMovieAtom and not changed gives back the bytes
// it was read from.
Bytes writeMovieAtom(const Movie& movie);

}  // namespace mov
