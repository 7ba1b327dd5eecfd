/*
 * Turns a play position into whole seconds and then into clock text, with the state choosing both
 * the rounding and the leading character.
 */
#include "movie/PlayTimeText.h"

#include <cmath>

#include "state/ClockText.h"

namespace movie {

double PlayTimeValue(int state, double position, double duration) {
    if (state == Elapsed)
        return std::floor(position);
    // At 65.5 of 75 seconds, -9.5 rounds up to -9.
    if (state == Remaining)
        return std::ceil(position - duration);
    return 0;
}

QString PlayTimeText(int state, double value) {
    QString clock = QString::fromStdString(app::secTOhmmss(std::fabs(value)));
    clock.chop(3);
    return (state == Remaining ? QStringLiteral("-") : QStringLiteral(" ")) + clock + QStringLiteral(" ");
}

}  // namespace movie
