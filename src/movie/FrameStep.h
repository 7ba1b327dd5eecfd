#pragma once
// One frame step of a player, in seconds.

#include <optional>

namespace movie {

// Backward: one exact frame duration (1 / frames per second) before the position. Forward: the
// next sample time of the picture when there is one, else one frame duration on.
double FrameStepTarget(double position, bool forward, double framesPerSecond,
                       std::optional<double> nextSampleTime);

}  // namespace movie
