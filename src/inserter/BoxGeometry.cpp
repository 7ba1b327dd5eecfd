/*
 * Computes the text box's size and place in whole pixels, without touching the movie. BoxSize
 * gives the box that the other functions take, PresetPosition proposes a corner, CheckValidPos can
 * pull one coordinate of it into view, and TextTrackBoxes turns the corner into track and text
 * rectangles.
 */
#include "inserter/BoxGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace inserter {

Size BoxSize(Mode mode, int32_t fontSize, int32_t staticTextWidth) {
    const double size = fontSize;
    // The cast cuts the fraction off: size 12 gives 15.6, so 15 high, and a TC box 87 wide.
    const int32_t height = int32_t(size * 1.3);
    switch (mode) {
        case Mode::TC:
            return {int32_t(size * 7.25), height};
        case Mode::FF354:
        case Mode::FF16:
            return {int32_t(size * 5.25), height};
        case Mode::FN:
            return {int32_t(size * 4.5), height};
        case Mode::ST:
            break;
    }
    return {staticTextWidth + 20, height};
}

Point PresetPosition(int item, Size picture, Size box) {
    // A box wider than the picture makes centre and right negative; CheckValidPos turns that into
    // 0 unless outside positions are allowed.
    const int32_t left = 0, centre = (picture.width - box.width) / 2, right = picture.width - box.width;
    const int32_t top = 0, bottom = picture.height - box.height;
    switch (item) {
        case 0:
            return {left, top};
        case 1:
            return {centre, top};
        case 2:
            return {right, top};
        case 3:
            return {centre, int32_t(picture.height * 0.1)};
        case 4:
            return {centre, (picture.height - box.height) / 2};
        case 5:
            return {centre, int32_t(picture.height * 0.8)};
        case 6:
            return {left, bottom};
        case 7:
            return {centre, bottom};
        case 8:
            return {right, bottom};
        default:
            return {};
    }
}

int32_t CheckValidPos(int32_t value, int32_t visible, int32_t box, bool outsideAllowed) {
    if (outsideAllowed)
        return value;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not permit.
    // With 640 visible and a box of 87, 600 becomes 553.
    return std::clamp(value, 0, std::max(0, visible - box));
}

TrackBoxes TextTrackBoxes(Point corner, Size box, Size picture, const Size* maskSize) {
    TrackBoxes b;
    b.textLeft = std::max(0, corner.x);
    b.textTop = std::max(0, corner.y);
    b.text = box;
    if (maskSize) {
        // The track is clipped like the picture: the text ends where the mask does.
        b.track = *maskSize;
        // What remains right of and below the corner limits the text: at 600 in a 640 mask, a box
        // of 87 is cut to 40. A corner beyond the edge gives 0, not a negative size.
        b.text = {std::min(box.width, std::max(0, b.track.width - b.textLeft)),
                  std::min(box.height, std::max(0, b.track.height - b.textTop))};
        return b;
    }
    const auto extent = [](int32_t base, int32_t at, int32_t length) {
        // For a corner at 600, a box of 87 widens a 640 track to 687; a box that ends inside the
        // picture leaves 640.
        return at < 0 ? base + std::abs(at) : std::max(base, at + length);
    };
    b.track = {extent(picture.width, corner.x, box.width), extent(picture.height, corner.y, box.height)};
    return b;
}

}  // namespace inserter
