/*
 * Brings a committed number into its field's range and pairs it with the text to show: it is
 * raised to zero, cut to the field's limit and to the int32 range, and formatted only then, so
 * value and text agree.
 */
#include "inserter/CounterFields.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "inserter/Rates.h"

namespace inserter {
namespace {

std::optional<int64_t> UpperLimit(CounterField field, const QString& timecodeRate) {
    switch (field) {
        case CounterField::Hours:
            return 23;
        case CounterField::Minutes:
        case CounterField::Seconds:
            return 59;
        case CounterField::TimecodeFrames:
            // HighestTimecodeFrame answers 0 for a name it does not know. Taken as a limit, that 0
            // would turn every entry into 0, so it means no limit here.
            if (const int32_t highest = HighestTimecodeFrame(timecodeRate); highest > 0)
                return highest;
            return std::nullopt;
        case CounterField::Feet:
            return 9999;
        case CounterField::Frames35mm:
            return 15;
        case CounterField::Frames16mm:
            return 39;
        case CounterField::FrameNumber:
            return 999999;
    }
    return std::nullopt;
}

qsizetype DigitsShown(CounterField field) {
    switch (field) {
        case CounterField::Feet:
            return 4;
        case CounterField::FrameNumber:
            return 6;
        default:
            return 2;
    }
}

}  // namespace

CommittedValue CommitCounterField(CounterField field, int64_t value, const QString& timecodeRate) {
    int64_t kept = std::max<int64_t>(value, 0);
    if (const auto limit = UpperLimit(field, timecodeRate))
        kept = std::min(kept, *limit);
    // Timecode frames may have no limit of their own, and the cast below needs an int32:
    // 3000000000 is kept as 2147483647.
    kept = std::min<int64_t>(kept, std::numeric_limits<int32_t>::max());
    // Padding adds zeros but cuts nothing: 7 seconds shows "07", while 120 unlimited timecode
    // frames stay "120".
    return {int32_t(kept), QString::number(kept).rightJustified(DigitsShown(field), u'0')};
}

int32_t CommitFontSize(double value) {
    // Written as a negation so that NaN also ends at 1, before the cast. 12.7 becomes 12.
    if (!(value >= 1))
        return 1;
    return int32_t(std::min(value, double(std::numeric_limits<int32_t>::max())));
}

}  // namespace inserter
