/*
 * Holds the preview's placement, slider and painting rules as free functions without shared state.
 * PaintCutOff is the only one that changes its argument: it fills the cut-off rows and row ends
 * first, then draws the outline.
 */
#include "geometry/PreviewMath.h"

#include <algorithm>
#include <cmath>

namespace geometry {

std::optional<QRect> PreviewPlayerPlace(int32_t pictureWidth, int32_t pictureHeight, int panelLeft,
                                        int panelTop, int side) {
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return std::nullopt;
    // The smaller scale makes both sides fit: 640 x 480 in 320 gives 320 x 240, placed 80 rows
    // down and 256 high with the controller.
    const double scale = std::min(double(side) / pictureHeight, double(side) / pictureWidth);
    const int h = int(scale * pictureHeight), w = int(scale * pictureWidth);
    return QRect(panelLeft + int((side - w) / 2.0), panelTop + side - h, w, h + 16);
}

int PreviewSliderValue(double positionSeconds, double durationSeconds) {
    // Written as a negated comparison so that a NaN duration also gives 0.
    if (!(durationSeconds > 0) || !std::isfinite(positionSeconds))
        return 0;
    return int(std::clamp(positionSeconds / durationSeconds * 100, 0.0, 100.0));
}

double SnapshotTime(double seconds) {
    return seconds == 0 ? 0.04 : seconds;
}

void PaintCutOff(QImage& picture, Box kept, const std::function<void()>& rowDone) {
    // The row pointers below treat each pixel as one 32-bit QRgb, so other formats are converted
    // first.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    // The right edge is clamped to no less than the left, and the bottom to no less than the top,
    // so the fills stay inside the row even for an inverted box.
    const int left = std::clamp(kept.left, 0, width), right = std::clamp(kept.right, left, width);
    const int top = std::clamp(kept.top, 0, height), bottom = std::clamp(kept.bottom, top, height);
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (y < top || y >= bottom) {
            std::fill_n(row, width, CutOffColour);
        } else {
            std::fill_n(row, left, CutOffColour);
            std::fill(row + right, row + width, CutOffColour);
        }
        if (rowDone)
            rowDone();
    }
    // The line one pixel outside the box, where it falls on the picture.
    const auto plot = [&](int x, int y) {
        // The outline uses the unclamped box, so a side lying on the picture's border falls
        // outside and is skipped here.
        if (x >= 0 && x < width && y >= 0 && y < height)
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = CutOffColour;
    };
    for (int x = kept.left - 1; x <= kept.right; ++x) {
        plot(x, kept.top - 1);
        plot(x, kept.bottom);
    }
    for (int y = kept.top - 1; y <= kept.bottom; ++y) {
        plot(kept.left - 1, y);
        plot(kept.right, y);
    }
}

}  // namespace geometry
