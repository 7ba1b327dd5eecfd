#pragma once
// Which tracks of a movie cannot be shown or played (no decoder of this build reads their
// format, or their media file is gone), said once, in words for the user, rather than a black
// picture or silence.

#include <string>
#include <vector>

#include "platform/mov/Model.h"

namespace av {

// One line for each enabled video and sound track (only those of `mediaType` when it is given)
// that cannot be shown or played, naming the track by its number and the reason:
// "Korvel can't show track 1: no decoder for 'zzzz'."
// "Korvel can't play track 2: its media file cannot be found: /movies/sound.aif."
std::vector<std::string> unplayableTracks(const mov::Movie& movie, mov::FourCC mediaType = 0);

}  // namespace av
