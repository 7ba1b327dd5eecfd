#pragma once
// The IN and OUT points of a source movie, as step 3 and the IN/OUT point window keep them:
// always inside the movie, IN never after OUT once a point was set.

#include <QRect>
#include <QString>

namespace combine {

struct InOut {
    double in = 0;   // seconds
    double out = 0;  // seconds
};

// "IN: 0:00:01.20   OUT: 0:00:03.00".
QString PointsText(const InOut& points);

// The time brought inside [0, duration]; a time that is no number becomes 0.
double ClampToMovie(double seconds, double duration);
// Both points inside the movie and IN not after OUT (a reversed pair keeps IN at OUT).
InOut ClampToMovie(const InOut& points, double duration);

// Set IN at `position`: OUT follows when it lay before; Set OUT likewise moves IN.
InOut SetIn(const InOut& points, double position, double duration);
InOut SetOut(const InOut& points, double position, double duration);

// One transport move of the window: the modifier keys make the mode, the mode and the
// direction the move.
enum class ShuttleMode { Frame, Play, Jump, Skip };  // "", "command", "option", "commandshift"
ShuttleMode ModeForKeys(bool command, bool option, bool shift);

// The seconds a skip (6 s), a jump (to an end) or the backward play's start (0.1 s back) leads
// to, held inside the movie.
inline constexpr double kSkipSeconds = 6;
inline constexpr double kReverseStartSeconds = 0.1;
double SkipTarget(double position, bool forward, double duration);
double JumpTarget(bool forward, double duration);
double ReverseStart(double position, double duration);

// Where the player stands in the 480 x 376 area at 20, 14 for a picture of w x h: the picture
// fills the area in one direction, centred in the other, with the 16-pixel controller below.
// A movie without a picture gets the controller alone, 480 wide at the area's top.
QRect PlayerBounds(int32_t width, int32_t height);

}  // namespace combine
