/*
 * Formats values already converted to the offset unit and pads the result for a line of entries;
 * nothing here keeps state.
 */
#include "sync/EntryTexts.h"

#include <cmath>

namespace tracksync {

QString OffsetText(double value) {
    if (value == std::floor(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 1);
}

QString DurationText(double value, bool sign) {
    // Rounding comes before the sign is chosen, so -0.04 counts as zero and gets no minus. Its
    // "0.0" loses the leading zero and then the ".0", which leaves "+" with `sign` and an empty
    // text without it.
    double tenths = std::round(value * 10) / 10;
    if (tenths == 0)
        tenths = 0;  // no sign for a negative zero
    QString text = QString::number(std::abs(tenths), 'f', 1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    if (tenths < 0)
        text.prepend(u'-');
    else if (sign)
        text.prepend(u'+');
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text;
}

QString PadEntry(const QString& text) {
    switch (text.size()) {
        case 0:
            return QStringLiteral("  ???");
        case 1:
            return QStringLiteral("    ") + text;
        case 2:
            return QStringLiteral("   ") + text;
        default:
            return QStringLiteral("  ") + text;
    }
}

}  // namespace tracksync
