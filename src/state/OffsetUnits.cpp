/*
 * Converts offsets between movie time-scale units and the unit being edited, and reads step widths
 * from text lists. Both directions share unitLength: one divides by it, the other multiplies by it
 * and rounds. The public functions check the unit with knownUnit first, because unitLength treats
 * whatever is neither milliseconds nor time-scale units as frames.
 */
#include "state/OffsetUnits.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/fw/Message.h"

namespace app {
namespace {

// Time scale and frame rate end up in divisions, so zero, negative, infinite and NaN values are
// all refused.
bool usable(double x) {
    return std::isfinite(x) && x > 0;
}

// The movie time-scale units in one unit, or nothing when the movie cannot tell.
std::optional<double> unitLength(int32_t unit, int32_t timeScale, float frameRate) {
    // Answered before the time scale is checked, so this unit works even for a movie without a
    // usable scale or rate.
    if (unit == OffsetUnit::TimeScaleUnits)
        return 1.0;
    if (!usable(timeScale))
        return std::nullopt;
    if (unit == OffsetUnit::Milliseconds)
        return timeScale / 1000.0;
    if (!usable(frameRate))
        return std::nullopt;
    // At 600 units a second and 25 frames a second, one frame is 24 units long.
    return timeScale / double(frameRate);
}

bool knownUnit(int32_t unit) {
    return unit >= OffsetUnit::Frames && unit <= OffsetUnit::TimeScaleUnits;
}

// Field number `field` (from 1) of a "*"-separated list, or nothing when the list is shorter.
std::optional<std::string> nthField(const std::string& list, int32_t field) {
    if (field < 1)
        return std::nullopt;
    size_t begin = 0;
    for (int32_t i = 1; i < field; ++i) {
        begin = list.find('*', begin);
        if (begin == std::string::npos)
            return std::nullopt;
        ++begin;
    }
    // For field 3 of "20*40*80*160" begin is 6 and the next star is at 8, giving "80". In the last
    // field find returns npos, and substr then runs to the end of the list.
    return list.substr(begin, list.find('*', begin) - begin);
}

}  // namespace

StepLists StepsDim() {
    StepLists lists;
    lists.steps[0] = "0.5*1*2*3";
    lists.stepsdesc[0] = "0.5 Frames*1 Frame*2 Frames*3 Frames";
    lists.steps[1] = "20*40*80*160";
    lists.stepsdesc[1] = "20 msec*40 msec*80 msec*160 msec";
    lists.steps[2] = "10*20*40*80";
    lists.stepsdesc[2] = "10 TimeScale Units*20 TimeScale Units*40 TimeScale Units*80 TimeScale Units";
    return lists;
}

std::optional<float> OffsetStepFromList(const StepLists& lists, int32_t unit, int32_t stepIndex) {
    // The largest index is refused because adding 1 to it would overflow. Negative indexes pass
    // here and are turned away by nthField.
    if (!knownUnit(unit) || stepIndex == std::numeric_limits<int32_t>::max())
        return std::nullopt;
    const std::optional<std::string> field = nthField(lists.steps[size_t(unit)], stepIndex + 1);
    if (!field || field->empty())
        return std::nullopt;
    float step = 0;
    const char* end = field->data() + field->size();
    auto [ptr, ec] = std::from_chars(field->data(), end, step);
    // The whole field must be consumed, so a number followed by other text is not accepted as a
    // step.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return step;
}

double timescaleTOunit(double value, int32_t unit, int32_t timeScale, float frameRate) {
    if (!knownUnit(unit)) {
        fw::MsgBox(QStringLiteral("Error 99: Change Programmer - Incorrect Unit at Globals.timescaleTOunit"));
        return 0;
    }
    const std::optional<double> inUnit = timescaleTOunitUnrounded(value, unit, timeScale, frameRate);
    if (!inUnit)
        return 0;
    // Doubling, rounding and halving gives steps of 0.5. With 24 units to a frame, 37 units are
    // about 1.54 frames and become 1.5.
    if (unit == OffsetUnit::Frames)
        return std::round(*inUnit * 2) / 2;
    return std::round(*inUnit);
}

// Keeping the fraction is what makes the way back exact: 37 units at 24 to a frame return as 37,
// whereas the rounded 1.5 frames would return as 36.
std::optional<double> timescaleTOunitUnrounded(double value, int32_t unit, int32_t timeScale, float frameRate) {
    if (!knownUnit(unit))
        return std::nullopt;
    const std::optional<double> length = unitLength(unit, timeScale, frameRate);
    if (!length)
        return std::nullopt;
    return value / *length;
}

std::optional<int32_t> unitTOtimescale(double value, int32_t unit, int32_t timeScale, float frameRate) {
    if (!knownUnit(unit)) {
        fw::MsgBox(QStringLiteral("Error 99: Change Programmer - Incorrect Unit at Globals.unitTOtimescale"));
        return 0;
    }
    const std::optional<double> length = unitLength(unit, timeScale, frameRate);
    if (!length)
        return std::nullopt;
    // The range is checked while the value is still a double, since converting one that does not
    // fit to int32_t is undefined.
    const double x = std::round(value * *length);
    // NaN fails both comparisons and is rejected with the values out of range.
    if (!(x >= std::numeric_limits<int32_t>::min() && x <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(x);
}

}  // namespace app
