#pragma once
// Where a track's picture lies: its matrix, dimensions and layer, the aperture-mode
// dimensions, and the natural size of the movie they give.

#include <cstdint>

#include "platform/mov/Model.h"
#include "platform/mov/Status.h"

namespace mov {

Matrix trackMatrix(const Track& track);
void setTrackMatrix(Track& track, const Matrix& matrix);
// Moves the track's picture by (dx, dy), 16.16 fixed point (65536 = one pixel right / down).
void translateTrackMatrix(Track& track, int32_t dx, int32_t dy);

// Width and height, 16.16 fixed point.
struct Dimensions {
    int32_t width = 0, height = 0;
    bool operator==(const Dimensions&) const = default;
};
Dimensions trackDimensions(const Track& track);
// Each side from 0 to 32767 pixels; otherwise paramErr and nothing changes.
Status setTrackDimensions(Track& track, Dimensions size);

int16_t trackLayer(const Track& track);
void setTrackLayer(Track& track, int16_t layer);

// Drops every track's aperture-mode dimensions ('tapt'): the track header dimensions then
// govern every mode. Sample descriptions are left as they are.
void removeMovieApertureModeDimensions(Movie& movie);

// The movie's natural size in whole pixels: the bounding box of the enabled tracks'
// rectangles (0, 0, width, height) mapped by each track's matrix and then the movie's,
// 0 x 0 without a track that has a picture.
struct PixelSize {
    int32_t width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};
PixelSize baseMovieSize(const Movie& movie);
// The size the movie shows at: the same box with each track's rectangle cut to what its clip
// keeps, so a cropped movie measures its kept picture.
PixelSize shownMovieSize(const Movie& movie);

}  // namespace mov
