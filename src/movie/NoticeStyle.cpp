/*
 * Maps a notice's type to its colour and hold time and its text lengths to the window's width and
 * lettering, without any state.
 */
#include "movie/NoticeStyle.h"

#include <algorithm>

namespace movie {

std::optional<NoticeType> NoticeTypeFor(int type) {
    switch (type) {
        case 1:
            return NoticeType{5000, 0xFF0000};
        case 2:
            return NoticeType{2500, 0xDDCC00};
        case 3:
            return NoticeType{2500, 0x00B92A};
        case 4:
            return NoticeType{2500, 0x0066FF};
        default:
            return std::nullopt;
    }
}

int ClampedPeriod(int periodMs) {
    return std::clamp(periodMs, 1000, 10000);
}

NoticeLayout NoticeLayoutFor(const QString& caption, const QString& value) {
    const int n = int(std::max(caption.size(), value.size()));
    // The longer line decides for both: 30 characters give 30 * 8 + 40 = 280 in width.
    if (n > 20)
        return {n * 8 + 40, 12, false};
    return {228, 16, true};
}

}  // namespace movie
