#pragma once
// The samples a track's edits show, and the track cut down to them: what a self-contained save
// copies. Every shown frame and sound sample must decode as before, so a picture range keeps the
// samples from the sync sample it needs on, and compressed sound the packets its decoder primes
// itself with before a range.

#include <cstdint>

#include "platform/mov/Model.h"

namespace mov {

// Compressed sound keeps this much before each range: what readers decode ahead of a range to
// prime the decoder (the overlap of the packet before, a bit reservoir, a codec's pre-roll, the
// state of its noise), so that they decode the range's samples exactly as from the whole media.
constexpr double kSoundLeadInSeconds = 1.0;

// Keeps only the samples the edits need: the sample tables are rebuilt for them, still pointing
// into the files that hold them, and the edits point into them. A track without an edit list,
// one whose edits show no media and one whose tables disagree keep every sample. Samples kept
// next to each other keep their times; where samples between were left out, the pictures
// after the gap never show before those before it have ended.
void keepSamplesNeeded(Track& track, uint32_t movieTimeScale);

}  // namespace mov
