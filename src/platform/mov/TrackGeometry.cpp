/*
 * Reads and changes the placement fields of track headers and computes how large the movie's
 * picture is. Both size functions share boundingSize and differ in the rectangle they supply for
 * each track: the full header dimensions, or the part its clip keeps. Header values are 16.16
 * fixed point, while the box arithmetic runs in pixels as doubles and is rounded once at the end.
 */
#include "platform/mov/TrackGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/mov/ClipMask.h"

namespace mov {

namespace {

constexpr int32_t maxSide = 32767 << 16;

struct Point {
    double x, y;
};

// The point is in pixels and the matrix in 16.16, so one division by 65536 returns pixels. With a
// = 65536, c = 0 and tx = 655360, x = 100 becomes 110.
Point map(const Matrix& m, Point p) {
    return {(m.a * p.x + m.c * p.y + m.tx) / 65536.0, (m.b * p.x + m.d * p.y + m.ty) / 65536.0};
}

}  // namespace

Matrix trackMatrix(const Track& track) {
    return track.header.matrix;
}
void setTrackMatrix(Track& track, const Matrix& matrix) {
    track.header.matrix = matrix;
}

// Adding to tx and ty shifts the picture after the track's own scaling or rotation, so the
// distance is not scaled by the track matrix.
void translateTrackMatrix(Track& track, int32_t dx, int32_t dy) {
    track.header.matrix.tx += dx;
    track.header.matrix.ty += dy;
}

Dimensions trackDimensions(const Track& track) {
    return {track.header.width, track.header.height};
}

Status setTrackDimensions(Track& track, Dimensions size) {
    if (size.width < 0 || size.height < 0 || size.width > maxSide || size.height > maxSide)
        return Status::error(paramErr, "Track dimensions must lie between 0 and 32767 pixels.");
    track.header.width = size.width;
    track.header.height = size.height;
    return Status::success();
}

int16_t trackLayer(const Track& track) {
    return track.header.layer;
}
void setTrackLayer(Track& track, int16_t layer) {
    track.header.layer = layer;
}

void removeMovieApertureModeDimensions(Movie& movie) {
    for (Track& t : movie.tracks) {
        t.aperture.reset();
        // The type leaves the list of children together with the data, so that the list does not
        // name an atom whose contents are gone.
        std::erase(t.kept.order, fourcc("tapt"));
    }
}

namespace {

// A track's rectangle, or a part of it, in the track's pixels.
struct Box {
    double left, top, right, bottom;
};

Box wholeTrack(const Track& t) {
    return {0, 0, t.header.width / 65536.0, t.header.height / 65536.0};
}

// The bounding box of the enabled tracks' boxes (track coordinates in pixels) mapped by each
// track's matrix and then the movie's.
PixelSize boundingSize(const Movie& movie, Box (*boxOf)(const Track&)) {
    // The limits start inverted so that the first corner replaces them all.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    bool any = false;
    for (const Track& t : movie.tracks) {
        if (!(t.header.flags & TrackHeader::Enabled) || t.header.width <= 0 || t.header.height <= 0)
            continue;
        const auto [l, tp, r, b] = boxOf(t);
        if (r <= l || b <= tp)
            continue;
        // All four corners are needed because a rotation or flip can make any of them the extreme
        // one: a 640 x 480 track turned by 90 degrees measures 480 x 640.
        for (Point corner : {Point{l, tp}, Point{r, tp}, Point{l, b}, Point{r, b}}) {
            const Point p = map(movie.header.matrix, map(t.header.matrix, corner));
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        any = true;
    }
    if (!any)
        return {};
    // Only the extent counts, not the position: a lone track shifted 100 pixels right keeps its
    // own width.
    return {int32_t(std::lround(right - left)), int32_t(std::lround(bottom - top))};
}

}  // namespace

PixelSize baseMovieSize(const Movie& movie) {
    return boundingSize(movie, wholeTrack);
}

PixelSize shownMovieSize(const Movie& movie) {
    return boundingSize(movie, [](const Track& t) -> Box {
        const std::optional<PixelBox> kept = keptTrackBox(t);
        return kept ? Box{double(kept->left), double(kept->top), double(kept->right), double(kept->bottom)}
                    : wholeTrack(t);
    });
}

}  // namespace mov
