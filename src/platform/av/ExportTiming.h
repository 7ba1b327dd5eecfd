#pragma once
// The frame times of an export: the rate the movie's first video track shows at, which is its
// media's frame rate changed by the speed of its edits (a speed change stores edit rates), and
// the frame times that cover the movie's duration.

#include <cstdint>

extern "C" {
#include <libavutil/rational.h>
}

#include "platform/mov/Model.h"

namespace av {

struct ExportTiming {
    AVRational frameDuration{1, 25};  // seconds
    int64_t frameCount = 0;           // frame times that cover the movie's duration (to a unit)
};

// 25 frames a second without an enabled video track. A shown rate within the rounding of the
// stored times of the media's own rate or of a common rate is taken as that rate.
ExportTiming exportTiming(const mov::Movie& movie);

}  // namespace av
