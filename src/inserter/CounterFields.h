#pragma once
// What a committed value field of the mode pages becomes: kept within its range and shown
// with its family's leading zeros.

#include <QString>
#include <cstdint>

namespace inserter {

enum class CounterField {
    Hours,
    Minutes,
    Seconds,
    TimecodeFrames,
    Feet,
    Frames35mm,
    Frames16mm,
    FrameNumber
};

struct CommittedValue {
    int32_t value = 0;
    QString text;
    bool operator==(const CommittedValue&) const = default;
};

// `value` as the field's text gives it; the timecode frames are limited by `timecodeRate`
// (a rate name outside the list leaves them unlimited).
CommittedValue CommitCounterField(CounterField field, int64_t value, const QString& timecodeRate);

// The font size of a committed text: its whole part, at least 1.
int32_t CommitFontSize(double value);

}  // namespace inserter
