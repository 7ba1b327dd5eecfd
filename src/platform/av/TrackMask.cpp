/*
 * Turns a track's clip region into runs of hidden pixels and clears those runs in each picture.
 * update() has to come first: it rebuilds the runs when the track differs from what was
 * remembered, and masked() works with the size and runs it left.
 */
#include "platform/av/TrackMask.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/mov/ClipMask.h"

namespace av {

bool TrackMask::follows(const mov::Track& track) const {
    if (!read_ || track.header.width != trackWidth_ || track.header.height != trackHeight_ ||
        track.clip.has_value() != region_.has_value())
        return false;
    if (!region_)
        return true;
    const mov::ClipRegion &a = *track.clip, &b = *region_;
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.data == b.data;
}

mov::Status TrackMask::update(const mov::Track& track) {
    if (follows(track))
        return mov::Status::success();
    // Remembered before the mask is read, so a damaged region gives its error once: the next call
    // finds nothing changed and returns success, with the mask left inactive.
    read_ = true;
    region_ = track.clip;
    trackWidth_ = track.header.width;
    trackHeight_ = track.header.height;
    width_ = height_ = 0;
    hidden_.clear();
    std::optional<mov::Bitmap> mask;
    mov::Status status = mov::trackClipMask(track, mask);
    if (!status || !mask || mask->width <= 0 || mask->height <= 0)
        return status;
    width_ = mask->width;
    height_ = mask->height;
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_;) {
            if (mask->at(x, y)) {
                ++x;
                continue;
            }
            // A row of kept, kept, hidden, hidden, kept starts a run at 2 and stops at 4, stored
            // as {y, 2, 2}.
            const int32_t start = x;
            while (x < width_ && !mask->at(x, y))
                ++x;
            hidden_.push_back({y, start, x - start});
        }
    return status;
}

QImage TrackMask::masked(const QImage& image, bool highQuality) {
    const QSize size(width_, height_);
    // While a caller holds the last result its pixels are shared, and writing to them would first
    // copy the whole old picture; a new image avoids that.
    if (picture_.size() != size || !picture_.isDetached())
        picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (picture_.isNull())
        return {};  // too large to hold
    if (image.size() == size && image.format() == picture_.format()) {
        // At the mask's size the drawing is a plain copy.
        const size_t rowBytes = size_t(width_) * sizeof(QRgb);
        for (int y = 0; y < height_; ++y)
            std::memcpy(picture_.scanLine(y), image.constScanLine(y), rowBytes);
    } else {
        picture_.fill(Qt::transparent);
        QPainter p(&picture_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, highQuality);
        p.drawImage(QRectF(0, 0, width_, height_), image, image.rect());
    }
    // Runs are in mask coordinates, so they are cleared only after the picture is drawn at that
    // size.
    for (const Run& run : hidden_)
        std::fill_n(reinterpret_cast<QRgb*>(picture_.scanLine(run.y)) + run.x, run.length, QRgb(0));
    return picture_;
}

}  // namespace av
