#pragma once
// Where a visual track's picture goes: its size, its matrix and the movie's matrix as Qt
// transforms, and the movie's natural size that they span.

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include "platform/mov/Model.h"

namespace av {

QTransform toTransform(const mov::Matrix& m);

// The track's dimensions; the first sample description's when the header gives none.
QSizeF trackSize(const mov::Track& track);
// Track coordinates to movie picture coordinates: the track's matrix, then the movie's.
QTransform trackToMovie(const mov::Movie& movie, const mov::Track& track);
// The part of the movie's picture that shows, at most 2^24 pixels on a side: the box from the
// origin that holds every enabled visual track's picture; where a track's clip crops it, the
// box around the parts the clips keep. Empty without a picture.
QRect pictureBox(const mov::Movie& movie);
// The size of that box.
QSize naturalSize(const mov::Movie& movie);

}  // namespace av
