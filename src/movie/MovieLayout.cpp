/*
 * Turns a size mode, a picture size and a screen's free area into window or player bounds. Both
 * functions first settle the size and then place it with Centred; the windowed one adds the
 * controller's height and gaps at the screen's top, the full-screen one does neither. They keep no
 * state, so the result depends on the arguments alone.
 */
#include "movie/MovieLayout.h"

namespace movie {
namespace {

// Centred in the free length, or at its start when it does not fit.
int Centred(int free, int size) {
    // A length of 500 in 800 free starts at 150; one of 900 starts at 0, not at -50.
    return free - size > 0 ? (free - size) / 2 : 0;
}

}  // namespace

std::optional<WindowedLayout> LayoutWindowed(int mode, int pictureWidth, int pictureHeight,
                                             const ScreenFree& screen) {
    const double h = pictureHeight;
    // A width of 0 would otherwise divide by zero in the ratios of mode 3.
    const double w = pictureWidth == 0 ? 300 : pictureWidth;
    const int freeHeight = screen.availableHeight - (screen.main ? 68 : 38);
    const int freeWidth = screen.availableWidth;
    WindowedLayout layout;
    Bounds& b = layout.window;
    switch (mode) {
        case 0:
            b.height = int(h * 0.5 + ControllerHeight);
            b.width = int(w * 0.5);
            break;
        case 1:
        case 9:
            b.height = int(h) + ControllerHeight;
            b.width = int(w);
            break;
        case 2:
            b.height = int(2 * h) + ControllerHeight;
            b.width = int(2 * w);
            break;
        case 3:
            layout.consoleMode = ConsoleFillScreen;
            // The picture is flatter than the free area, so the width is the limit: 640 x 480 in
            // 1000 x 900 free gives 0.75 < 0.9, hence 1000 wide and 750 + 16 high.
            if (h / w < double(freeHeight) / freeWidth) {
                b.height = int(h * (freeWidth / w)) + ControllerHeight;
                b.width = freeWidth;
            } else {
                // Taller than freeHeight by the controller, so Centred yields 0 and the window
                // starts right at the top gap.
                b.height = freeHeight + ControllerHeight;
                b.width = int(w * (freeHeight / h));
            }
            break;
        default:
            return std::nullopt;
    }
    const int topGap = screen.main ? 44 : 22;
    if (mode == 9) {
        b.top = screen.top + topGap;
        b.left = screen.left + freeWidth - b.width;
    } else {
        b.top = screen.top + topGap + Centred(freeHeight, b.height);
        b.left = screen.left + Centred(freeWidth, b.width);
    }
    return layout;
}

FullScreenLayout LayoutFullScreen(int mode, int pictureWidth, int pictureHeight, int availableWidth,
                                  int availableHeight) {
    const double h = pictureHeight, w = pictureWidth;
    const double aw = availableWidth, ah = availableHeight;
    FullScreenLayout layout;
    int height = 0, width = 0;
    if (mode >= 0 && mode <= 2) {
        const double factor = mode == 0 ? 0.5 : mode;
        // The comparison is strict: a 960 x 540 picture doubled on a 1920 x 1080 area counts as
        // too large, while mode 3 would place it at that same size.
        if (!(h * factor < ah && w * factor < aw))
            return {FullScreenLayout::Result::TooLarge, {}};
        height = int(h * factor);
        width = int(w * factor);
    } else if (mode == 3) {
        // A movie without a picture has no proportions: it keeps its size of nothing.
        if (h > 0 && w > 0) {
            if (aw / ah < w / h) {
                width = availableWidth;
                height = int(h * (aw / w));
            } else {
                height = availableHeight;
                width = int(w * (ah / h));
            }
        }
    } else {
        return {FullScreenLayout::Result::UnknownMode, {}};
    }
    layout.player = {Centred(availableWidth, width), Centred(availableHeight, height), width, height};
    return layout;
}

}  // namespace movie
