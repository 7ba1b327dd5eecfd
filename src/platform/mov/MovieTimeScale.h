#pragma once
// Counting a movie's time in another time scale.

#include <cstdint>

#include "platform/mov/Model.h"

namespace mov {

// Converts every time the movie and its tracks hold in movie units (the movie's and the
// tracks' durations, the edits, the preview, poster, selection and current time) to
// `timeScale`, rounded to the nearest unit; media times are left as they are. A scale that is a
// multiple of the old one keeps every time exact. A scale of 0 changes nothing.
void setMovieTimeScale(Movie& movie, uint32_t timeScale);

}  // namespace mov
