#pragma once
// Which tracks of a movie no decoder of this build reads, said once, in words for the user,
// rather than a black picture or silence.

#include <string>
#include <vector>

#include "platform/mov/Model.h"

namespace av {

// One line for each enabled video and sound track (only those of `mediaType` when it is given)
// whose samples no decoder reads, naming the track by its number and the format:
// "Korvel can't show track 1: no decoder for 'zzzz'."
std::vector<std::string> tracksWithoutDecoder(const mov::Movie& movie, mov::FourCC mediaType = 0);

}  // namespace av
