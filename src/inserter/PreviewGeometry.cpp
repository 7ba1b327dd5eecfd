/*
 * Pure arithmetic for placing the preview player and the windows and for the slider's start, with
 * no state kept between calls.
 */
#include "inserter/PreviewGeometry.h"

#include <algorithm>
#include <cmath>

namespace inserter {

namespace {
constexpr int PreviewArea = 320;
constexpr int ControllerHeight = 16;
}  // namespace

QRect PreviewPlayerRect(int areaLeft, int areaTop, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return {areaLeft, areaTop, PreviewArea, PreviewArea + ControllerHeight};
    // The smaller factor makes both sides fit. A 640 x 480 movie gets 0.5, so the picture is 320 x
    // 240, starts 80 below the area's top and, with the controller, ends at 336.
    const double scale = std::min(double(PreviewArea) / height, double(PreviewArea) / width);
    const int h = int(scale * height), w = int(scale * width);
    return {areaLeft + (PreviewArea - w) / 2, areaTop + PreviewArea - h, w, h + ControllerHeight};
}

int PreviewSliderValue(double position, double duration) {
    // The negation turns away a NaN duration as well as zero and negative ones, so the cast below
    // gets a finite number.
    if (!(duration > 0) || !std::isfinite(position))
        return 0;
    return int(std::clamp(position / duration * 100, 0.0, 100.0));
}

QPoint InserterPlace(int availableWidth, int availableHeight, int windowWidth, int windowHeight,
                     int titleBarHeight, int menuBarHeight) {
    // With 877 available, a window of 600, a title bar of 23 and a menu bar of 25, the top is 300
    // / 2 + 25 = 175.
    return {(availableWidth - windowWidth) / 2,
            (availableHeight - windowHeight + titleBarHeight) / 2 + menuBarHeight};
}

QPoint ProgressPlace(int availableWidth, int availableHeight, int windowWidth) {
    return {int((availableWidth - windowWidth) / 2.0), int(availableHeight / 3.0)};
}

}  // namespace inserter
