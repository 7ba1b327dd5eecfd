/*
 * Checks the typed number of movies in stages, from "is it a number" to "is it in range", and
 * stops at the first failure. The answer holds either the count or a message, not both.
 */
#include "combine/StepCount.h"

#include <cmath>

#include "controls/NumericText.h"
#include "platform/fw/Message.h"

namespace combine {
namespace {

QString Refusal(const QString& detail) {
    return QStringLiteral("Please Enter a Valid Number!") + fw::EndOfLine + fw::EndOfLine + detail;
}

QString PositiveNumber() {
    return Refusal(QStringLiteral(
        "How many movies do you want to combine ? Please enter only a positive number here."));
}

}  // namespace

CountCheck CheckMovieCount(const QString& text) {
    const std::string typed = text.toStdString();
    if (!controls::IsNumeric(typed))
        return {std::nullopt, PositiveNumber()};
    // Cutting comes before the range tests, so 10.9 passes as 10, and 1.5 counts as 1 and gets
    // that message.
    const double whole = std::trunc(controls::Val(typed));
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(whole >= 1))
        return {std::nullopt, PositiveNumber()};
    if (whole == 1)
        return {std::nullopt, Refusal(QStringLiteral("This assistant will help you to combine 2 or more movies."))};
    if (whole > kMostMovies)
        return {std::nullopt,
                Refusal(QStringLiteral("Combining more than 10 movies is not supported.") + fw::EndOfLine +
                        QStringLiteral("Workaround: You can combine 10 movies at a time and combine the "
                                       "resulting movies."))};
    // The tests above leave 2 to 10, which the integer holds exactly.
    return {int32_t(whole), {}};
}

}  // namespace combine
