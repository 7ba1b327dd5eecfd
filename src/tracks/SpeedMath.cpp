/*
 * Turns what is typed as a new speed, length or percentage into numbers, and a new speed back into
 * the texts of the linked inputs. ActualFps measures the speed that Recalculate starts from;
 * whichever input was changed becomes a new speed first, and the other texts are derived from that
 * one number. No state is kept between calls.
 */
#include "tracks/SpeedMath.h"

#include <QStringList>
#include <cmath>
#include <cstdio>

#include "controls/NumericText.h"
#include "state/ClockText.h"

namespace tracks {
namespace {

double RoundedToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

bool Positive(double value) {
    return std::isfinite(value) && value > 0;
}

double ValueOf(const QString& text) {
    return controls::Val(text.toStdString());
}

}  // namespace

// 250 frames between offset 600 and end 6600 at 600 units a second give 250 / 6000 * 600 = 25. The
// rate is checked again after rounding because anything under 0.0005 becomes 0.
std::optional<double> ActualFps(int64_t frames, int64_t trackEnd, int64_t trackOffset, int32_t timeScale) {
    const int64_t span = trackEnd - trackOffset;
    if (frames <= 0 || span <= 0 || timeScale <= 0)
        return std::nullopt;
    const double fps = RoundedToThousandths(double(frames) / double(span) * double(timeScale));
    return Positive(fps) ? std::optional(fps) : std::nullopt;
}

// With 25 fps measured over 10 seconds, a length of 12.5 gives 25 * (10 / 12.5) = 20 fps, and a
// percentage of 125 gives 25 / 1.25 = 20 fps as well.
std::optional<LinkedInputs> Recalculate(Trigger trigger, double actualfps, double actualLengthSeconds,
                                        double entered) {
    if (!Positive(actualfps) || !Positive(entered))
        return std::nullopt;
    LinkedInputs inputs;
    switch (trigger) {
        case Trigger::Speed:
            inputs.newfps = entered;
            break;
        case Trigger::Length:
            inputs.newfps = actualfps * (actualLengthSeconds / entered);
            break;
        case Trigger::Percent:
            inputs.newfps = actualfps / (entered / 100);
            break;
        case Trigger::None:
            return std::nullopt;
    }
    // The length was not checked above, and a quotient can still end at zero or infinity; the
    // texts below divide by this speed.
    if (!Positive(inputs.newfps))
        return std::nullopt;
    if (trigger != Trigger::Speed)
        inputs.speedText = QString::fromStdString(controls::Str(inputs.newfps));
    // Filled in for Trigger::Length too, so a typed length comes back in clock form.
    inputs.lengthText = LengthText(actualfps, inputs.newfps, actualLengthSeconds);
    if (trigger != Trigger::Percent)
        inputs.percentText = PercentText(actualfps / inputs.newfps * 100);
    return inputs;
}

QString LengthText(double actualfps, double newfps, double actualLengthSeconds) {
    return QString::fromStdString(
        app::secTOhmmss(RoundedToThousandths(actualfps / newfps * actualLengthSeconds)));
}

// 0.5 is printed as "0.500", loses two zeros and then its leading zero, and ends as ".5".
QString PercentText(double percent) {
    char text[400];
    std::snprintf(text, sizeof text, "%.3f", percent);
    QString digits = QString::fromLatin1(text);
    // Up to two of the three decimals go when they are zeros; one always stays.
    for (int dropped = 0; dropped < 2 && digits.endsWith(u'0'); ++dropped)
        digits.chop(1);
    // "#" before the point: no leading zero.
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return digits;
}

bool RejectsSpeedOrPercent(const QString& text) {
    return !Positive(ValueOf(text));
}

bool RejectsLengthForm(const QString& text) {
    QString plain = text;
    for (int removed = 0; removed < 2; ++removed) {
        const qsizetype colon = plain.indexOf(u':');
        if (colon < 0)
            break;
        plain.remove(colon, 1);
    }
    return !controls::IsNumeric(plain.toStdString());
}

std::optional<double> LengthSeconds(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() > 3)
        return std::nullopt;
    double values[3] = {0, 0, 0};  // hours, minutes, seconds
    // Fewer parts fill the array from the right: "2:30" has two, so first is 1 and the values are
    // 0, 2 and 30.
    const qsizetype first = 3 - parts.size();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].isEmpty() ? QStringLiteral("0") : parts[i];
        if (!controls::IsNumeric(part.toStdString()))
            return std::nullopt;
        values[first + i] = ValueOf(part);
    }
    const double seconds = app::hmmssTOsec(values[0], values[1], values[2]);
    return Positive(seconds) ? std::optional(seconds) : std::nullopt;
}

}  // namespace tracks
