#include "platform/av/TrackPicture.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/mov/ClipMask.h"
#include "platform/mov/MovieQueries.h"

namespace av {

QTransform toTransform(const mov::Matrix& m) {
    constexpr double fixed = 65536.0, fract = 1073741824.0;
    return QTransform(m.a / fixed, m.b / fixed, m.u / fract, m.c / fixed, m.d / fixed, m.v / fract,
                      m.tx / fixed, m.ty / fixed, m.w / fract);
}

QSizeF trackSize(const mov::Track& track) {
    QSizeF size(track.header.width / 65536.0, track.header.height / 65536.0);
    if (size.width() > 0 && size.height() > 0)
        return size;
    const auto& descriptions = track.media.samples.descriptions;
    if (!descriptions.empty() && track.media.type() == mov::fourcc("vide") &&
        descriptions[0].body.size() >= 28) {
        const mov::Bytes& b = descriptions[0].body;
        return QSizeF((b[24] << 8) | b[25], (b[26] << 8) | b[27]);
    }
    return {};
}

QTransform trackToMovie(const mov::Movie& movie, const mov::Track& track) {
    return toTransform(track.header.matrix) * toTransform(movie.header.matrix);
}

namespace {
constexpr double kLargestSide = 1 << 24;
}  // namespace

QRect pictureBox(const mov::Movie& movie) {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool cropped = false, any = false;
    for (const mov::Track& track : movie.tracks) {
        if (!(track.header.flags & mov::TrackHeader::Enabled) || !mov::isVisual(track))
            continue;
        const QSizeF size = trackSize(track);
        if (size.isEmpty())
            continue;
        QRectF kept(QPointF(0, 0), size);
        if (const std::optional<mov::PixelBox> clip = mov::keptTrackBox(track)) {
            kept = QRectF(clip->left, clip->top, clip->width(), clip->height());
            cropped = true;
            if (kept.isEmpty())
                continue;
        }
        const QRectF box = trackToMovie(movie, track).mapRect(kept);
        left = any ? std::min(left, box.left()) : box.left();
        top = any ? std::min(top, box.top()) : box.top();
        right = std::max(right, box.right());
        bottom = std::max(bottom, box.bottom());
        any = true;
    }
    // An uncropped picture spans from the origin; a crop's box is where its kept parts lie.
    if (!cropped)
        left = top = 0;
    // Coordinates a hair off a whole number come from fixed-point rounding. No picture is
    // larger than kLargestSide: more comes only from damaged dimensions or matrices, and would
    // not fit the sizes that windows and images add up.
    auto edge = [](double e) { return int(std::round(std::clamp(e, -kLargestSide, kLargestSide))); };
    auto far = [](double e) { return e > 0 ? int(std::ceil(std::min(e, kLargestSide) - 1e-6)) : 0; };
    const int l = std::max(edge(left), 0), t = std::max(edge(top), 0);
    return QRect(l, t, std::max(far(right) - l, 0), std::max(far(bottom) - t, 0));
}

QSize naturalSize(const mov::Movie& movie) {
    return pictureBox(movie).size();
}

}  // namespace av
