/*
 * Computes the position one frame away, without clamping it to the movie's start or end.
 */
#include "movie/FrameStep.h"

namespace movie {

double FrameStepTarget(double position, bool forward, double framesPerSecond,
                       std::optional<double> nextSampleTime) {
    // A rate of zero or less gives a zero step.
    const double frame = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
    if (!forward)
        return position - frame;
    if (nextSampleTime && *nextSampleTime > position)
        return *nextSampleTime;
    return position + frame;
}

}  // namespace movie
