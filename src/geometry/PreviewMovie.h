#pragma once
// The crop preview's movie: the snapshot with the cut-off area painted over, as the one frame
// of a movie file that the preview player shows.

#include <QImage>
#include <functional>
#include <string>

#include "geometry/MaskMath.h"
#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace geometry {

// Paints the snapshot outside the kept box (PaintCutOff, with `rowDone` after every row) and
// writes it to `path` as a movie whose track is trackWidth x trackHeight; `movie` receives it.
mov::Status WritePreviewMovie(const QImage& snapshot, Box kept, int32_t trackWidth, int32_t trackHeight,
                              const std::string& path, const std::function<void()>& rowDone,
                              mov::Movie& movie);

}  // namespace geometry
