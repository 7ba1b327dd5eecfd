/*
 * Does the arithmetic behind the IN and OUT points, the transport moves and the player's
 * rectangle. ClampToMovie is the base of the time functions: each brings its inputs or its result
 * into the movie with it, so their callers may pass raw positions.
 */
#include "combine/Points.h"

#include <algorithm>
#include <cmath>

#include "state/ClockText.h"

namespace combine {
namespace {

constexpr int32_t kAreaLeft = 20, kAreaTop = 14, kAreaWidth = 480, kAreaHeight = 376;
constexpr int32_t kPictureHeight = 360, kControllerHeight = 16;

// The framework's conversion of a real pixel amount: to the nearest whole number.
int32_t Pixels(double value) {
    return int32_t(std::lround(value));
}

}  // namespace

QString PointsText(const InOut& points) {
    return QStringLiteral("IN: ") + QString::fromStdString(app::secTOhmmss(points.in)) +
           QStringLiteral("   OUT: ") + QString::fromStdString(app::secTOhmmss(points.out));
}

double ClampToMovie(double seconds, double duration) {
    // A negative duration counts as 0, because std::clamp needs its lower bound not above its
    // upper one.
    const double end = duration > 0 ? duration : 0;
    // NaN compares false with everything, so std::clamp would hand it back unchanged.
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, 0.0, end);
}

InOut ClampToMovie(const InOut& points, double duration) {
    const double in = ClampToMovie(points.in, duration);
    // IN wins over a reversed pair: 8 and 3 in a 10-second movie become 8 and 8.
    return {in, std::max(in, ClampToMovie(points.out, duration))};
}

InOut SetIn(const InOut& points, double position, double duration) {
    const double in = ClampToMovie(position, duration);
    return {in, std::max(in, ClampToMovie(points.out, duration))};
}

InOut SetOut(const InOut& points, double position, double duration) {
    const double out = ClampToMovie(position, duration);
    // Here OUT wins: with IN at 5, setting OUT at 3 gives 3 and 3.
    return {std::min(out, ClampToMovie(points.in, duration)), out};
}

// Later tests override earlier ones, so command with option is Jump, all three keys are Skip, and
// shift alone stays Frame.
ShuttleMode ModeForKeys(bool command, bool option, bool shift) {
    ShuttleMode mode = ShuttleMode::Frame;
    if (command && !shift)
        mode = ShuttleMode::Play;
    if (option)
        mode = ShuttleMode::Jump;
    if (command && shift)
        mode = ShuttleMode::Skip;
    return mode;
}

double SkipTarget(double position, bool forward, double duration) {
    return ClampToMovie(position + (forward ? kSkipSeconds : -kSkipSeconds), duration);
}

double JumpTarget(bool forward, double duration) {
    return forward ? ClampToMovie(duration, duration) : 0;
}

double ReverseStart(double position, double duration) {
    return ClampToMovie(position - kReverseStartSeconds, duration);
}

QRect PlayerBounds(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0)
        return {kAreaLeft, kAreaTop, kAreaWidth, kControllerHeight};
    const double ratio = double(width) / double(height);
    // Narrower than 4:3, so the height is the limit: 360 x 480 has the ratio 0.75, becomes 270
    // wide and stands at 105 + 20 = 125 from the left.
    if (ratio < 4.0 / 3.0) {
        const int32_t w = Pixels(ratio * kPictureHeight);
        return {Pixels((kAreaWidth - w) / 2.0) + kAreaLeft, kAreaTop, w, kAreaHeight};
    }
    // The width is the limit: 1920 x 1080 gives 270 + 16 = 286 high, at 45 + 14 = 59 from the top.
    // The product is taken in 64 bits because height times 480 can exceed 32.
    const int32_t h = Pixels(double(int64_t(height) * kAreaWidth) / width) + kControllerHeight;
    return {kAreaLeft, Pixels((kAreaHeight - h) / 2.0) + kAreaTop, kAreaWidth, h};
}

}  // namespace combine
