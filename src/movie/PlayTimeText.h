#pragma once
// What the play-time overlay shows: the elapsed or the remaining time in whole seconds.

#include <QString>

namespace movie {

enum PlayTimeState { NotStarted = 0, Elapsed = 1, Remaining = 2 };

// The whole seconds of a tick: Floor(position) elapsed, Ceil(position - duration) remaining
// (zero or negative), 0 otherwise.
double PlayTimeValue(int state, double position, double duration);

// " 0:01:15 " elapsed, "-0:00:09 " remaining: the clock text without hundredths, with a blank
// or the minus sign in front and a blank behind, so the figures do not shift.
QString PlayTimeText(int state, double value);

}  // namespace movie
