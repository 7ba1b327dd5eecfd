/*
 * Checks a picture's dimensions against the budget and words the message for a size that fails.
 */
#include "platform/av/PictureBudget.h"

namespace av {

bool withinPictureBudget(QSize size) {
    // Sides of 16384 by 16384 pass alone but make twice the pixels allowed; the 64-bit product
    // cannot overflow.
    return !size.isEmpty() && size.width() <= kLargestPictureSide && size.height() <= kLargestPictureSide &&
           int64_t(size.width()) * size.height() <= kLargestPicturePixels;
}

QString damagedSizeMessage(QSize size) {
    return QStringLiteral(
               "The movie's size (%1×%2) is damaged: no picture is larger than %3 pixels on a "
               "side or %4 pixels in all")
        .arg(size.width())
        .arg(size.height())
        .arg(kLargestPictureSide)
        .arg(kLargestPicturePixels);
}

}  // namespace av
