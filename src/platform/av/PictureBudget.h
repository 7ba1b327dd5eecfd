#pragma once
// The largest picture the program makes. Real movies stay far inside it; a larger size comes from
// damaged dimensions or matrices (one flipped bit makes a 1920-pixel-wide track half a million
// pixels wide) and would ask for gigabytes.

#include <QSize>
#include <QString>
#include <cstdint>

namespace av {

constexpr int kLargestPictureSide = 16384;
constexpr int64_t kLargestPicturePixels = int64_t(1) << 27;

// Whether a picture of `size` may be made: not empty and within both limits.
bool withinPictureBudget(QSize size);
// What to tell about a movie whose natural size is outside the budget.
QString damagedSizeMessage(QSize size);

}  // namespace av
