#pragma once
// Exporting a movie: its picture (every visible track composed, text drawn in) and its mixed
// sound, encoded into a new file of one of the export formats. A picture that is one plain
// video track at its own size is encoded from the decoded frames, keeping their colour.
//
// One picture is encoded per frame time of the rate the movie's first video track shows at
// (25 per second without one), so that the exported frames are the source's, each once, also
// after a change of the movie's speed. The file is written beside the target and renamed over
// it only when complete: a stopped or failed export leaves the target as it was and nothing
// beside it.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/av/ExportFormats.h"
#include "platform/av/ExportTiming.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace av {

// Called after each of `total` frame times; returning false stops the export, which then ends
// with progressProcAborted (-2019).
using ExportProgress = std::function<bool(int64_t done, int64_t total)>;

// The sound is written at 48 kHz in stereo.
mov::Status exportMovie(const mov::Movie& movie, const std::string& target, const ExportSettings& settings,
                        const ExportProgress& progress = {});

}  // namespace av
