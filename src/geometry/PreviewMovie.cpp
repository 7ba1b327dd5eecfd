/*
 * Paints a copy of the snapshot, so the caller can reuse the original for the next crop, and hands
 * its pixels to the still-movie writer.
 */
#include "geometry/PreviewMovie.h"

#include "geometry/PreviewMath.h"
#include "platform/mov/StillMovie.h"

namespace geometry {

mov::Status WritePreviewMovie(const QImage& snapshot, Box kept, int32_t trackWidth, int32_t trackHeight,
                              const std::string& path, const std::function<void()>& rowDone,
                              mov::Movie& movie) {
    QImage picture = snapshot.convertToFormat(QImage::Format_RGB32);
    PaintCutOff(picture, kept, rowDone);
    // QImage pads rows to four bytes, so the writer is also given the row length.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    return mov::writeStillMovie(path,
                                {rgb.width(), rgb.height(), rgb.constBits(), size_t(rgb.bytesPerLine())},
                                trackWidth, trackHeight, movie);
}

}  // namespace geometry
